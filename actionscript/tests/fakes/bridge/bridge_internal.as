package bridge {
/** What the fakes of the runtime's classes show the bridge alone. */
public namespace bridge_internal = "bridge_internal";
}
