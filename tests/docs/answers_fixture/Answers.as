package fixture {
public class Answers {
    public static const SAME:int = -7;
    public static const DRIFTED:int = -80;
}
}
