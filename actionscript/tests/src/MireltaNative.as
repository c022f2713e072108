package {
import fakes.NativeSide;
import flash.external.ExtensionContext;
import flash.utils.ByteArray;
import flash.utils.Endian;

/**
 * Mirelta's native side as the tests play it, with the frame store's queues:
 * two frames per user and kind 0 to 2, the oldest dropped first, a fetch
 * taking the oldest, a user offline losing its frames. The tests check it
 * against the frame-store scenario the built extension played.
 *
 * Every pixel of frame number n is 0xFF000000 + n, so a drawn bitmap tells
 * which frame it shows.
 */
public class MireltaNative extends NativeSide {
    public var raised:Array = [];
    private var queues:Object = {};
    private var serial:uint = 0;
    /** Frame number -> [width, height]. */
    public var sizes:Object = {};

    override protected function answer(name:String, args:Array):Object {
        switch (name) {
            case "getVideoData":
                take(args[0] as ByteArray, args[1], args[2], args[3]);
                return null;
            case "destroy":
            case "sharedInstance":
                queues = {};
                return true;
        }
        return super.answer(name, args);
    }

    override public function raise(code:String, level:String):void {
        raised.push([code, level]);
        super.raise(code, level);
    }

    /** A frame of the engine: kept for kinds 0 to 2, announced always. Returns its number. */
    public function frame(userId:String, width:int, height:int, videoKind:int, extra:int = 0, announce:Boolean = true):uint {
        serial++;
        sizes[serial] = [width, height];
        if (videoKind >= 0 && videoKind <= 2) {
            var k:String = videoKind + ":" + userId;
            var queue:Array = queues.hasOwnProperty(k) ? queues[k] : (queues[k] = []);
            while (queue.length >= 2) queue.shift();
            queue.push(serial);
        }
        if (announce) raise("video", [userId, width, height, 0, extra, videoKind].join("||"));
        return serial;
    }

    public function offline(userId:String):void {
        for (var kind:int = 0; kind <= 2; kind++) delete queues[kind + ":" + userId];
        raise("RemoteUserOffLineNotify", userId);
    }

    public function kept(userId:String, videoKind:int):int {
        var k:String = videoKind + ":" + userId;
        return queues.hasOwnProperty(k) ? queues[k].length : 0;
    }

    /** The number of the frame a fetch would deliver, or 0. */
    public function head(userId:String, videoKind:int):uint {
        var k:String = videoKind + ":" + userId;
        return queues.hasOwnProperty(k) && queues[k].length > 0 ? queues[k][0] : 0;
    }

    private function take(target:ByteArray, userId:String, videoKind:int, delivered:Object):void {
        var k:String = videoKind + ":" + userId;
        if (!queues.hasOwnProperty(k) || queues[k].length == 0) return;
        var n:uint = queues[k].shift();
        var size:Array = sizes[n];
        if (delivered != null) {
            delivered.width = size[0];
            delivered.height = size[1];
        }
        target.length = size[0] * size[1] * 4;
        var keep:String = target.endian;
        target.endian = Endian.LITTLE_ENDIAN;
        target.position = 0;
        for (var i:int = 0; i < size[0] * size[1]; i++) target.writeUnsignedInt(0xFF000000 + n);
        target.endian = keep;
        target.position = 0;
    }
}
}
