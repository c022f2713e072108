package flash.display {
/** Declaration of the runtime's display object that holds others. */
public class DisplayObjectContainer extends InteractiveObject {
    public function DisplayObjectContainer() {}
    public function addChild(child:DisplayObject):DisplayObject { return null; }
    public function addChildAt(child:DisplayObject, index:int):DisplayObject { return null; }
    public function removeChild(child:DisplayObject):DisplayObject { return null; }
    public function removeChildAt(index:int):DisplayObject { return null; }
    public function removeChildren(beginIndex:int = 0, endIndex:int = 2147483647):void {}
    public function getChildAt(index:int):DisplayObject { return null; }
    public function contains(child:DisplayObject):Boolean { return false; }
    public function get numChildren():int { return 0; }
    public function get mouseChildren():Boolean { return false; }
    public function set mouseChildren(value:Boolean):void {}
}
}
