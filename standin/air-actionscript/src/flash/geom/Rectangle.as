package flash.geom {
/** Declaration of the runtime's rectangle. */
public class Rectangle {
    public var x:Number;
    public var y:Number;
    public var width:Number;
    public var height:Number;
    public function Rectangle(x:Number = 0, y:Number = 0, width:Number = 0, height:Number = 0) {}
}
}
