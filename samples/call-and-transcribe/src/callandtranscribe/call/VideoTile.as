package callandtranscribe.call {
import callandtranscribe.ui.Theme;
import flash.display.Bitmap;
import flash.display.BitmapData;
import flash.display.Sprite;
import flash.text.TextField;
import mirelta.VideoFrames;

/**
 * One video on screen: the frames of one user and video kind, scaled to fit
 * the tile with their aspect kept, and a caption.
 */
public class VideoTile extends Sprite {
    private var picture:Bitmap = new Bitmap(null, "auto", true);
    private var caption:TextField;
    private var tileWidth:Number;
    private var tileHeight:Number;

    public function VideoTile(title:String, width:Number, height:Number) {
        addChild(picture);
        caption = Theme.label(title, 11, Theme.TEXT);
        caption.background = true;
        caption.backgroundColor = Theme.TILE;
        addChild(caption);
        resize(width, height);
    }

    /**
     * Fetches the oldest frame the extension keeps for this user and kind
     * and shows it. The helper draws into the current bitmap while the size
     * stays the same and hands back a new one when it changes.
     */
    public function drawFrom(frames:VideoFrames, userId:String, videoKind:int):void {
        var drawn:BitmapData = frames.draw(userId, videoKind, picture.bitmapData);
        if (drawn == null || drawn == picture.bitmapData) return;
        if (picture.bitmapData != null) picture.bitmapData.dispose();
        picture.bitmapData = drawn;
        picture.smoothing = true;
        fit();
    }

    public function resize(width:Number, height:Number):void {
        tileWidth = width;
        tileHeight = height;
        graphics.clear();
        graphics.beginFill(Theme.TILE);
        graphics.drawRect(0, 0, width, height);
        graphics.endFill();
        caption.x = 4;
        caption.y = height - caption.height - 4;
        fit();
    }

    /** Gives the bitmap's memory back; the tile shows nothing afterwards. */
    public function dispose():void {
        if (picture.bitmapData != null) picture.bitmapData.dispose();
        picture.bitmapData = null;
    }

    private function fit():void {
        var frame:BitmapData = picture.bitmapData;
        if (frame == null || frame.width == 0 || frame.height == 0) return;
        var scale:Number = Math.min(tileWidth / frame.width, tileHeight / frame.height);
        picture.scaleX = picture.scaleY = scale;
        picture.x = (tileWidth - frame.width * scale) / 2;
        picture.y = (tileHeight - frame.height * scale) / 2;
    }
}
}
