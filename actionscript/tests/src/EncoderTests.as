package {
/** node index.js: the PCM encoder's arithmetic over streams of any length. */
public class EncoderTests {
    public function EncoderTests() {
        EncoderPositionChecks.run();
        Check.finish("Encoder");
    }
}
}
