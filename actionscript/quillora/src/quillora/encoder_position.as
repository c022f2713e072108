package quillora {
/**
 * @private
 * Places an encoder far into a stream, so that what happens to a stream of
 * days can be tried without feeding days of samples.
 */
public namespace encoder_position = "quillora.encoder_position";
}
