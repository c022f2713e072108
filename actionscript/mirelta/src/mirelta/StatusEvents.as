package mirelta {
/** @private Turns a status event of the extension into its typed event. */
internal final class StatusEvents {
    public static function toEvent(code:String, level:String):MireltaEvent {
        if (CallEvent.FIELDS.has(code)) return new CallEvent(code, level);
        switch (code) {
            case StatsEvent.RTC_STATS:
            case StatsEvent.LOCAL_VIDEO_STATS:
            case StatsEvent.REMOTE_VIDEO_STATS:
                return new StatsEvent(code, level);
            case VolumeEvent.AUDIO_VOLUME_CALLBACK:
                return new VolumeEvent(code, level);
            case VideoEvent.VIDEO:
                return new VideoEvent(code, level);
        }
        return new MireltaEvent(MireltaEvent.UNKNOWN_STATUS, code, level);
    }
}
}
