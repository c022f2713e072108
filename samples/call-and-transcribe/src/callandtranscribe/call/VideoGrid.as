package callandtranscribe.call {
import callandtranscribe.ui.Theme;
import flash.display.Sprite;
import flash.text.TextField;

/**
 * The remote videos, one tile per user and video kind, laid out in a grid
 * that fills the area: as many columns as the square root of the count,
 * rounded up.
 */
public class VideoGrid extends Sprite {
    private static const GAP:Number = 6;

    private var areaWidth:Number;
    private var areaHeight:Number;
    private var tiles:Object = {};
    private var order:Array = [];
    private var empty:TextField;

    public function VideoGrid(width:Number, height:Number) {
        areaWidth = width;
        areaHeight = height;
        graphics.beginFill(Theme.PANEL);
        graphics.drawRect(0, 0, width, height);
        graphics.endFill();
        empty = Theme.label("Remote videos appear here once someone in the channel publishes.");
        empty.x = (width - empty.width) / 2;
        empty.y = (height - empty.height) / 2;
        addChild(empty);
    }

    /** The tile of this user and video kind, made on first use. */
    public function tileFor(userId:String, videoKind:int):VideoTile {
        var key:String = videoKind + ":" + userId;
        var tile:VideoTile = tiles[key] as VideoTile;
        if (tile == null) {
            var title:String = videoKind == 0 ? userId : userId + " (video " + videoKind + ")";
            tile = new VideoTile(title, areaWidth, areaHeight);
            tiles[key] = tile;
            order.push(key);
            addChild(tile);
            layout();
        }
        return tile;
    }

    /** Takes away every tile of a user who left. */
    public function removeUser(userId:String):void {
        for (var i:int = order.length - 1; i >= 0; i--) {
            var key:String = order[i];
            if (key.substr(key.indexOf(":") + 1) != userId) continue;
            removeTile(key);
            order.splice(i, 1);
        }
        layout();
    }

    /** Takes away every tile. */
    public function clear():void {
        for each (var key:String in order) removeTile(key);
        order = [];
        layout();
    }

    private function removeTile(key:String):void {
        var tile:VideoTile = tiles[key] as VideoTile;
        tile.dispose();
        removeChild(tile);
        delete tiles[key];
    }

    private function layout():void {
        empty.visible = order.length == 0;
        if (order.length == 0) return;
        var columns:int = Math.ceil(Math.sqrt(order.length));
        var rows:int = Math.ceil(order.length / columns);
        var w:Number = (areaWidth - GAP * (columns + 1)) / columns;
        var h:Number = (areaHeight - GAP * (rows + 1)) / rows;
        for (var i:int = 0; i < order.length; i++) {
            var tile:VideoTile = tiles[order[i]] as VideoTile;
            tile.resize(w, h);
            tile.x = GAP + (i % columns) * (w + GAP);
            tile.y = GAP + int(i / columns) * (h + GAP);
        }
    }
}
}
