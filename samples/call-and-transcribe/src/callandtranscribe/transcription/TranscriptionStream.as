package callandtranscribe.transcription {
import flash.utils.ByteArray;
import quillora.Quillora;

/**
 * One transcription: the request, then the audio chunk by chunk, marked as
 * first, middle or last. A chunk is held until the next one comes, so that
 * the last one can be marked as such when the stream ends.
 */
public class TranscriptionStream {
    /** The rate the request is made for and the audio is sent at. */
    public static const SAMPLE_RATE:int = 16000;
    /** Silence that ends a sentence, in milliseconds. */
    private static const MAX_SENTENCE_SILENCE_MS:int = 800;

    private var speech:Quillora;
    private var held:ByteArray;
    private var sentAny:Boolean;
    private var _open:Boolean;

    public function TranscriptionStream(speech:Quillora) {
        this.speech = speech;
    }

    /** Whether a request is held. */
    public function get open():Boolean { return _open; }

    /**
     * Makes the request. The key and token are handed to the extension and
     * kept nowhere else.
     * @return false when the speech service gave no request.
     */
    public function begin(appKey:String, token:String):Boolean {
        if (_open) end();
        _open = speech.createNlsTranscriberSyncRequest(appKey, token, "pcm", SAMPLE_RATE,
            true, true, true, "", "", MAX_SENTENCE_SILENCE_MS);
        held = null;
        sentAny = false;
        return _open;
    }

    /**
     * Queues a chunk and sends the one before it; results arrive as
     * <code>TranscriptionEvent</code>s on the <code>Quillora</code> while it
     * is sent.
     * @return the service's answer to the chunk sent (0 when none was sent
     * yet); negative when it refused it.
     */
    public function send(chunk:ByteArray):int {
        if (!_open) return Quillora.NO_REQUEST;
        var result:int = held == null ? 0 : transmit(held, sentAny ? Quillora.MIDDLE_CHUNK : Quillora.FIRST_CHUNK);
        held = chunk;
        return result;
    }

    /**
     * Sends the held chunk as the last one (as the first when it is the only
     * one: the library then ends the stream) and gives the request back.
     * @return the service's answer to that chunk, 0 when no audio came.
     */
    public function end():int {
        if (!_open) return Quillora.NO_REQUEST;
        var result:int = held == null ? 0 : transmit(held, sentAny ? Quillora.LAST_CHUNK : Quillora.FIRST_CHUNK);
        cancel();
        return result;
    }

    /** Gives the request back without sending what is held. */
    public function cancel():void {
        if (!_open) return;
        held = null;
        _open = false;
        speech.disposeTranscriberSyncRequest();
    }

    private function transmit(chunk:ByteArray, position:int):int {
        sentAny = true;
        return speech.sendSyncAudio(chunk, chunk.length, position, false);
    }
}
}
