package flash.display {
/** Fake of the runtime's container for the sample's tests: it keeps its children, in order. */
public class DisplayObjectContainer extends InteractiveObject {
    private var children:Array = [];
    public function DisplayObjectContainer() {}
    public function addChild(child:DisplayObject):DisplayObject { return addChildAt(child, children.length); }
    public function addChildAt(child:DisplayObject, index:int):DisplayObject {
        var at:int = children.indexOf(child);
        if (at >= 0) children.splice(at, 1);
        children.splice(Math.min(index, children.length), 0, child);
        return child;
    }
    public function removeChild(child:DisplayObject):DisplayObject {
        var at:int = children.indexOf(child);
        if (at < 0) throw new ArgumentError("Error #2025: The supplied DisplayObject must be a child of the caller.");
        children.splice(at, 1);
        return child;
    }
    public function removeChildAt(index:int):DisplayObject { return children.splice(index, 1)[0]; }
    public function removeChildren(beginIndex:int = 0, endIndex:int = 2147483647):void {
        children.splice(beginIndex, Math.min(endIndex, children.length - 1) - beginIndex + 1);
    }
    public function getChildAt(index:int):DisplayObject { return children[index]; }
    public function contains(child:DisplayObject):Boolean { return child == this || children.indexOf(child) >= 0; }
    public function get numChildren():int { return children.length; }
    public function get mouseChildren():Boolean { return false; }
    public function set mouseChildren(value:Boolean):void {}
}
}
