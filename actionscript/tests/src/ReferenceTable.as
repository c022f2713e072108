package {
/**
 * The function tables of docs/actionscript-reference.md: for each function
 * its ActionScript arguments as [name, type] pairs, in order. The wrappers
 * are checked against what the reference tells an application developer.
 */
public class ReferenceTable {
    /**
     * heading: the line that starts the table, e.g. "## Mirelta functions".
     * With results, the ActionScript type of each function's result instead:
     * Boolean, int, String, Array, void ("nothing"), or Object.
     */
    public static function read(text:String, heading:String, results:Boolean = false):Object {
        var out:Object = {};
        var lines:Array = text.split("\n");
        var inside:Boolean = false;
        for (var i:int = 0; i < lines.length; i++) {
            var line:String = lines[i];
            if (line.indexOf("## ") == 0) inside = line == heading;
            if (!inside) continue;
            var row:Object = /^\| *[0-9]+ *\| *`([A-Za-z0-9]+)` *\| *([^|]*)\| *([^|]*)\|/.exec(line);
            if (row == null) continue;
            out[row[1]] = results ? resultOf(row[3]) : argumentsOf(row[2]);
        }
        return out;
    }

    private static function resultOf(cell:String):String {
        var first:String = /^[A-Za-z]+/.exec(cell)[0];
        switch (first) {
            case "true": case "Boolean": return "Boolean";
            case "nothing": return "void";
        }
        return first;
    }

    private static function argumentsOf(cell:String):Array {
        var args:Array = [];
        // "name:Type" with an optional note in parentheses after it.
        var re:RegExp = /([A-Za-z0-9]+):(Boolean|String|int|Number|ByteArray|Object)/g;
        var m:Object;
        while ((m = re.exec(cell)) != null) args.push([m[1], m[2]]);
        return args;
    }
}
}
