package mirelta {
/** The answer of <code>getDesktopResolution</code>; 0 x 0 when the engine reports nothing. */
public class DesktopResolution {
    private var _width:int;
    private var _height:int;

    public function DesktopResolution(width:int, height:int) {
        _width = width;
        _height = height;
    }

    public function get width():int { return _width; }
    public function get height():int { return _height; }
}
}
