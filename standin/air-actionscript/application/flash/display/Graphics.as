package flash.display {
/** Declaration of the runtime's vector drawing surface of a sprite. */
public final class Graphics {
    public function Graphics() {}
    public function clear():void {}
    public function beginFill(color:uint, alpha:Number = 1.0):void {}
    public function endFill():void {}
    public function lineStyle(thickness:Number = NaN, color:uint = 0, alpha:Number = 1.0, pixelHinting:Boolean = false, scaleMode:String = "normal", caps:String = null, joints:String = null, miterLimit:Number = 3):void {}
    public function drawRect(x:Number, y:Number, width:Number, height:Number):void {}
    public function drawRoundRect(x:Number, y:Number, width:Number, height:Number, ellipseWidth:Number, ellipseHeight:Number = NaN):void {}
}
}
