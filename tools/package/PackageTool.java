// The package layout and the package checks, one program for Windows and
// Debian: it reads what adt and the AIR runtime read (the descriptor, the
// SWC's library.swf and its ActionScript byte code, the DLLs' PE tables, the
// .ane's zip entries) with Java's own library, so it needs neither bash nor
// objdump, perl or unzip. Run from source with a JDK 11 or later:
//
//   java tools/package/PackageTool.java layout [--root DIR] [--simulator]
//       [--swc-dir DIR] [--out DIR] [--air-sdk DIR] [BIN_DIR ...]
//   java tools/package/PackageTool.java check-package [--root DIR] PATH ...
//   java tools/package/PackageTool.java check-dlls [--root DIR] [--release] BIN_DIR ...
//   java tools/package/PackageTool.java machine FILE ...
//
// --root is the repository's top folder (default: the current folder). Exit
// status 0 when all is well, 1 with a line for each problem, 2 on a usage
// error. What each command checks: docs/package-checks.md.
import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.File;
import java.io.IOException;
import java.io.InputStream;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.HashMap;
import java.util.HashSet;
import java.util.LinkedHashMap;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Locale;
import java.util.Map;
import java.util.Set;
import java.util.TreeMap;
import java.util.TreeSet;
import java.util.concurrent.TimeUnit;
import java.util.regex.Pattern;
import java.util.stream.Collectors;
import java.util.stream.Stream;
import java.util.zip.Inflater;
import java.util.zip.ZipEntry;
import java.util.zip.ZipInputStream;
import javax.xml.parsers.DocumentBuilderFactory;
import org.w3c.dom.Document;
import org.w3c.dom.Element;
import org.w3c.dom.Node;

public final class PackageTool {
    static final String MIMETYPE = "application/vnd.adobe.air-native-extension-package+zip";
    static final String NAMESPACE_PREFIX = "http://ns.adobe.com/air/extension/";
    // The extension namespaces of the runtime's releases: 2.5, 3.0 to 3.9,
    // 4.0, 13.0 to 33.1 (Adobe's), 50.0 to 51.3 (HARMAN's). A descriptor in
    // any other is refused by adt and by the runtime; a release with a new
    // one goes into knownVersions().
    static final List<String> KNOWN_NAMESPACE_VERSIONS = knownVersions();
    static final String NEWEST_NAMESPACE_VERSION = KNOWN_NAMESPACE_VERSIONS.get(KNOWN_NAMESPACE_VERSIONS.size() - 1);
    static final Map<String, String> MACHINE_OF_PLATFORM = Map.of("Windows-x86", "i386", "Windows-x86-64", "x86-64");

    public static void main(String[] args) {
        System.exit(run(args));
    }

    static int run(String[] args) {
        if (args.length == 0) return usage("no command");
        List<String> rest = new ArrayList<>(Arrays.asList(args).subList(1, args.length));
        try {
            switch (args[0]) {
                case "layout": return new Layout(rest).run();
                case "check-package": return checkPackage(rest);
                case "check-dlls": return checkDlls(rest);
                case "machine": return machine(rest);
                case "-h": case "--help": usage(null); return 0;
                default: return usage("unknown command " + args[0]);
            }
        } catch (Usage e) {
            return usage(args[0] + ": " + e.getMessage());
        } catch (Fatal e) {
            System.err.println(e.getMessage());
            return 1;
        }
    }

    static int usage(String why) {
        if (why != null) System.err.println("PackageTool: " + why);
        System.err.println("usage: java tools/package/PackageTool.java layout [--root DIR] [--simulator] [--swc-dir DIR] [--out DIR] [--air-sdk DIR] [BIN_DIR ...]");
        System.err.println("       java tools/package/PackageTool.java check-package [--root DIR] PATH ...   (a folder or a .ane)");
        System.err.println("       java tools/package/PackageTool.java check-dlls [--root DIR] [--release] BIN_DIR ...");
        System.err.println("       java tools/package/PackageTool.java machine FILE ...   (i386, x86-64, 0x<hex>, or none)");
        return 2;
    }

    static final class Usage extends RuntimeException {
        private static final long serialVersionUID = 1;
        Usage(String message) { super(message); }
    }

    static final class Fatal extends RuntimeException {
        private static final long serialVersionUID = 1;
        Fatal(String message) { super(message); }
    }

    /** Counts problems and prints each on a line of its own, under the command's name. */
    static final class Report {
        final String who;
        int problems;
        Report(String who) { this.who = who; }
        void fail(String message) { System.err.println(who + ": " + message); problems++; }
        void note(String message) { System.out.println(who + ": " + message); }
        int finish(String success) {
            if (problems > 0) {
                System.err.println(who + ": " + problems + " problem(s)");
                return 1;
            }
            System.out.println(success);
            return 0;
        }
    }

    /** Options common to every command, and the plain arguments left over. */
    static final class Options {
        Path root = Paths.get("");
        final Map<String, String> values = new HashMap<>();
        final Set<String> flags = new HashSet<>();
        final List<String> plain = new ArrayList<>();
        Options(List<String> args, Set<String> withValue, Set<String> flagNames) {
            withValue = new HashSet<>(withValue);
            withValue.add("--root");
            for (int i = 0; i < args.size(); i++) {
                String a = args.get(i);
                if (withValue.contains(a)) {
                    if (i + 1 >= args.size()) throw new Usage(a + " needs a value");
                    values.put(a, args.get(++i));
                } else if (flagNames.contains(a)) {
                    flags.add(a);
                } else if (a.startsWith("-") && a.length() > 1) {
                    throw new Usage("unknown option " + a);
                } else {
                    plain.add(a);
                }
            }
            if (values.containsKey("--root")) root = Paths.get(values.get("--root"));
            root = root.toAbsolutePath().normalize();
        }
        Path data(String relative) {
            Path p = root.resolve(relative);
            if (!Files.isRegularFile(p)) {
                throw new Fatal("PackageTool: " + p + " is missing: run from the repository's top folder or give --root");
            }
            return p;
        }
    }

    // ------------------------------------------------------------------
    // What a DLL may import

    static final Pattern DEBUG_RUNTIME = Pattern.compile(
        "(?:(?:msvcp|vcruntime|msvcr|concrt|vccorlib|vcomp|mfc)\\d+(?:_\\d+)?d(?:_[a-z_]+)?|ucrtbased)\\.dll");
    static final Pattern MSVC_RUNTIME = Pattern.compile(
        "(?:msvcp|vcruntime|msvcr|concrt|vccorlib|vcomp|mfc)\\d+(?:_\\d+)?(?:_[a-z_]+)?\\.dll");
    static final Pattern COMPILER_RUNTIME = Pattern.compile(
        "(?:libstdc\\+\\+.*|libgcc_s_.*|libwinpthread.*|libssp.*|libatomic.*)\\.dll");

    enum ImportKind { SYSTEM, ALLOWED, SHIP_BESIDE, DEBUG_RUNTIME, COMPILER_RUNTIME, UNKNOWN }

    /** The system's DLLs (system-dlls.txt) and the table of this project's DLLs (dll-table.txt). */
    static final class DllRules {
        final Set<String> system = new HashSet<>();
        final Map<String, Row> rows = new LinkedHashMap<>();  // by lower-case name

        static final class Row {
            String dll, kind;
            List<String> exports = new ArrayList<>(), imports = new ArrayList<>();
        }

        DllRules(Options options) {
            for (String line : lines(options.data("scripts/windows/system-dlls.txt"))) {
                if (!line.isEmpty()) system.add(lower(line));
            }
            for (String line : lines(options.data("scripts/windows/dll-table.txt"))) {
                if (line.isEmpty()) continue;
                String[] cols = line.split("\\|", -1);
                Row row = new Row();
                row.dll = cols[0].trim();
                row.kind = cols.length > 1 ? cols[1].trim() : "";
                if (cols.length > 2) row.exports = commaList(cols[2]);
                if (cols.length > 3) row.imports = commaList(cols[3]);
                rows.put(lower(row.dll), row);
            }
        }

        static List<String> lines(Path file) {
            try {
                List<String> out = new ArrayList<>();
                for (String line : Files.readAllLines(file, StandardCharsets.UTF_8)) {
                    int hash = line.indexOf('#');
                    out.add((hash >= 0 ? line.substring(0, hash) : line).trim());
                }
                return out;
            } catch (IOException e) {
                throw new Fatal("PackageTool: cannot read " + file + ": " + e.getMessage());
            }
        }

        static List<String> commaList(String column) {
            return Arrays.stream(column.split(",")).map(String::trim).filter(s -> !s.isEmpty())
                .collect(Collectors.toList());
        }

        /** What `dll`'s import of `imported` is; `ownDll` names the importer's row. */
        ImportKind classify(String ownDll, String imported) {
            String key = lower(imported);
            if (system.contains(key) || key.startsWith("api-ms-win-") || key.startsWith("ext-ms-win-")
                || key.equals("ucrtbase.dll")) {
                return ImportKind.SYSTEM;
            }
            Row row = rows.get(lower(ownDll));
            if (row != null && row.imports.stream().anyMatch(a -> lower(a).equals(key))) return ImportKind.ALLOWED;
            if (COMPILER_RUNTIME.matcher(key).matches()) return ImportKind.COMPILER_RUNTIME;
            if (DEBUG_RUNTIME.matcher(key).matches()) return ImportKind.DEBUG_RUNTIME;
            if (MSVC_RUNTIME.matcher(key).matches()) return ImportKind.SHIP_BESIDE;
            return ImportKind.UNKNOWN;
        }

        /**
         * The imports of a DLL that ships: fails on a debug runtime, a
         * compiler runtime or a DLL that neither Windows, the runtime, the
         * row's SDK nor Visual C++'s runtime is; answers what must ship
         * beside the application's executable.
         */
        List<String> checkShipping(Report report, String label, String ownDll, Pe pe) {
            List<String> beside = new ArrayList<>();
            for (String imported : pe.imports.keySet()) {
                switch (classify(ownDll, imported)) {
                    case SYSTEM:
                        break;
                    case ALLOWED:
                        if (!lower(imported).equals("adobe air.dll")) beside.add(imported);
                        break;
                    case SHIP_BESIDE:
                        beside.add(imported);
                        break;
                    case DEBUG_RUNTIME:
                        report.fail(label + " imports the debug runtime " + imported
                            + " (a Debug build, which no user's machine has): build and package the Release configuration");
                        break;
                    case COMPILER_RUNTIME:
                        report.fail(label + " imports the compiler runtime " + imported + ": link it statically");
                        break;
                    default:
                        report.fail(label + " imports " + imported
                            + ", which is neither Windows', the runtime's, its SDK nor the Visual C++ runtime:"
                            + " a DLL the application would not find (link it statically)");
                }
            }
            return beside;
        }
    }

    // ------------------------------------------------------------------
    // PE files: machine, exports, imports (delay-loaded ones too)

    static final class Pe {
        String machine;
        final List<String> exports = new ArrayList<>();
        // Exports that point into the export table: forwarders, by name, to "OTHER.name".
        final Map<String, String> forwarded = new HashMap<>();
        int exportSlots;
        final Map<String, List<String>> imports = new LinkedHashMap<>();

        /** The file's tables, or null when it is no PE file. */
        static Pe read(byte[] bytes) {
            try {
                return parse(ByteBuffer.wrap(bytes).order(ByteOrder.LITTLE_ENDIAN));
            } catch (IndexOutOfBoundsException | IllegalArgumentException e) {
                return null;
            }
        }

        private static Pe parse(ByteBuffer b) {
            if (b.limit() < 64 || b.get(0) != 'M' || b.get(1) != 'Z') return null;
            int pe = b.getInt(60);
            if (pe < 0 || pe + 24 > b.limit() || b.getInt(pe) != 0x00004550) return null;
            Pe out = new Pe();
            int machine = b.getShort(pe + 4) & 0xffff;
            out.machine = machine == 0x14c ? "i386" : machine == 0x8664 ? "x86-64" : String.format("0x%04x", machine);
            int sections = b.getShort(pe + 6) & 0xffff;
            int optSize = b.getShort(pe + 20) & 0xffff;
            int opt = pe + 24;
            int magic = b.getShort(opt) & 0xffff;
            boolean plus = magic == 0x20b;
            long imageBase = plus ? b.getLong(opt + 24) : b.getInt(opt + 28) & 0xffffffffL;
            int dirs = opt + (plus ? 112 : 96);
            int dirCount = b.getInt(dirs - 4);
            int sectionTable = opt + optSize;
            int[][] table = new int[sections][];
            for (int i = 0; i < sections; i++) {
                int s = sectionTable + 40 * i;
                table[i] = new int[] {b.getInt(s + 12), Math.max(b.getInt(s + 8), b.getInt(s + 16)), b.getInt(s + 20)};
            }
            Rva rva = new Rva(b, table);
            if (dirCount > 0 && b.getInt(dirs) != 0) out.readExports(rva, b.getInt(dirs), b.getInt(dirs + 4));
            if (dirCount > 1 && b.getInt(dirs + 8) != 0) out.readImports(rva, b.getInt(dirs + 8), plus);
            if (dirCount > 13 && b.getInt(dirs + 13 * 8) != 0) out.readDelayImports(rva, b.getInt(dirs + 13 * 8), plus, imageBase);
            return out;
        }

        private void readExports(Rva r, int dir, int size) {
            int count = r.u32(dir + 20), names = r.u32(dir + 24);
            int functions = r.u32(dir + 28), namePointers = r.u32(dir + 32), ordinals = r.u32(dir + 36);
            for (int i = 0; i < count; i++) if (r.u32(functions + 4 * i) != 0) exportSlots++;
            for (int i = 0; i < names; i++) {
                String name = r.string(r.u32(namePointers + 4 * i));
                exports.add(name);
                // An address inside the export table is the text of a forwarder, not code.
                int address = r.u32(functions + 4 * r.u16(ordinals + 2 * i));
                if (address >= dir && address < dir + size) forwarded.put(name, r.string(address));
            }
        }

        private void readImports(Rva r, int dir, boolean plus) {
            for (int d = dir; ; d += 20) {
                int lookup = r.u32(d), name = r.u32(d + 12), thunks = r.u32(d + 16);
                if (name == 0 && thunks == 0) break;
                imports.put(r.string(name), names(r, lookup != 0 ? lookup : thunks, plus, 0));
            }
        }

        private void readDelayImports(Rva r, int dir, boolean plus, long imageBase) {
            for (int d = dir; ; d += 32) {
                int attributes = r.u32(d), name = r.u32(d + 4), lookup = r.u32(d + 16);
                if (name == 0) break;
                // Old linkers wrote addresses in place of RVAs (attribute bit 0 clear).
                long base = (attributes & 1) == 0 ? imageBase : 0;
                imports.computeIfAbsent(r.string((int) (name - base)), k -> new ArrayList<>())
                    .addAll(names(r, (int) (lookup - base), plus, base));
            }
        }

        private static List<String> names(Rva r, int thunk, boolean plus, long base) {
            List<String> out = new ArrayList<>();
            for (int t = thunk; ; t += plus ? 8 : 4) {
                long entry = plus ? r.u64(t) : r.u32(t) & 0xffffffffL;
                if (entry == 0) break;
                boolean byOrdinal = plus ? entry < 0 : (entry & 0x80000000L) != 0;
                out.add(byOrdinal ? "#" + (entry & 0xffff) : r.string((int) (entry - base) + 2));
            }
            return out;
        }

        /** Reads a PE file by relative virtual address. */
        static final class Rva {
            final ByteBuffer b;
            final int[][] sections;
            Rva(ByteBuffer b, int[][] sections) { this.b = b; this.sections = sections; }
            int offset(int rva) {
                for (int[] s : sections) {
                    if (Integer.compareUnsigned(rva, s[0]) >= 0 && Integer.compareUnsigned(rva - s[0], s[1]) < 0) {
                        return s[2] + (rva - s[0]);
                    }
                }
                return rva;  // the headers, mapped as they are
            }
            int u16(int rva) { return b.getShort(offset(rva)) & 0xffff; }
            int u32(int rva) { return b.getInt(offset(rva)); }
            long u64(int rva) { return b.getLong(offset(rva)); }
            String string(int rva) {
                int start = offset(rva), end = start;
                while (b.get(end) != 0) end++;
                byte[] s = new byte[end - start];
                b.get(start, s);
                return new String(s, StandardCharsets.ISO_8859_1);
            }
        }
    }

    // ------------------------------------------------------------------
    // The id the ActionScript side asks createExtensionContext for

    /**
     * Follows the first argument of every createExtensionContext call in a
     * SWF's ActionScript byte code back to text constants: a string pushed
     * there, a constant (static const or one set by a class initializer)
     * read there, or a parameter of the calling method, followed to that
     * method's callers by name, as the libraries pass their EXTENSION_ID
     * through a shared helper.
     */
    static final class SwfIds {
        boolean readable = true, calls;
        boolean unresolved;
        final Set<String> ids = new TreeSet<>();
        String whyUnreadable;

        // A value on the byte code's stack, as far as it is followed.
        static final class Value {
            final char kind;  // 's' text, 'n' a named property, 'p' parameter, '?' unknown
            final String text;
            final int param;
            final Abc abc;
            final int method;
            Value(char kind, String text, int param, Abc abc, int method) {
                this.kind = kind; this.text = text; this.param = param; this.abc = abc; this.method = method;
            }
        }
        static final Value UNKNOWN = new Value('?', null, 0, null, -1);

        final List<Value> contextArguments = new ArrayList<>();
        final Map<String, List<Value[]>> callsByName = new HashMap<>();
        final Map<String, Set<String>> constants = new HashMap<>();
        final List<Abc> abcs = new ArrayList<>();

        static SwfIds of(byte[] swf) {
            SwfIds out = new SwfIds();
            try {
                byte[] body = swfBody(swf);
                if (body == null) {
                    out.readable = false;
                    out.whyUnreadable = "is not an uncompressed or zlib SWF (an LZMA one is not read)";
                    return out;
                }
                out.readTags(body);
                for (Value v : out.contextArguments) out.resolve(v, 0, new HashSet<>());
            } catch (RuntimeException e) {
                out.readable = false;
                out.whyUnreadable = "cannot be read (" + e + ")";
            }
            return out;
        }

        static byte[] swfBody(byte[] swf) {
            if (swf.length < 8) return null;
            String kind = new String(swf, 0, 3, StandardCharsets.ISO_8859_1);
            if (kind.equals("FWS")) return Arrays.copyOfRange(swf, 8, swf.length);
            if (!kind.equals("CWS")) return null;
            Inflater inflater = new Inflater();
            inflater.setInput(swf, 8, swf.length - 8);
            ByteArrayOutputStream out = new ByteArrayOutputStream();
            byte[] buffer = new byte[65536];
            try {
                while (!inflater.finished()) {
                    int n = inflater.inflate(buffer);
                    if (n == 0 && (inflater.needsInput() || inflater.needsDictionary())) break;
                    out.write(buffer, 0, n);
                }
            } catch (java.util.zip.DataFormatException e) {
                return null;
            } finally {
                inflater.end();
            }
            return out.toByteArray();
        }

        void readTags(byte[] body) {
            int rectBits = (body[0] & 0xff) >> 3;
            int p = (5 + 4 * rectBits + 7) / 8 + 4;  // the frame rectangle, rate and count
            while (p + 2 <= body.length) {
                int head = (body[p] & 0xff) | (body[p + 1] & 0xff) << 8;
                p += 2;
                int type = head >> 6, length = head & 0x3f;
                if (length == 0x3f) {
                    length = ByteBuffer.wrap(body, p, 4).order(ByteOrder.LITTLE_ENDIAN).getInt();
                    p += 4;
                }
                if (type == 0) break;
                if (type == 82) {  // DoABC: flags, a name, then the ABC
                    int q = p + 4;
                    while (body[q] != 0) q++;
                    readAbc(Arrays.copyOfRange(body, q + 1, p + length));
                } else if (type == 72) {  // DoABC of Flash 9: the ABC alone
                    readAbc(Arrays.copyOfRange(body, p, p + length));
                }
                p += length;
            }
        }

        void readAbc(byte[] bytes) {
            Abc abc = new Abc(bytes);
            abcs.add(abc);
            for (Map.Entry<String, String> c : abc.constantTraits) {
                constants.computeIfAbsent(c.getKey(), k -> new TreeSet<>()).add(c.getValue());
            }
            for (int i = 0; i < abc.bodies.size(); i++) walk(abc, abc.bodies.get(i));
        }

        /** Runs a method's code straight through, keeping what it can of the stack. */
        void walk(Abc abc, Abc.Body body) {
            Abc.Reader r = new Abc.Reader(body.code);
            ArrayList<Value> stack = new ArrayList<>();
            Map<Integer, Value> locals = new HashMap<>();
            int params = abc.paramCounts[body.method];
            for (int i = 1; i <= params; i++) locals.put(i, new Value('p', null, i, abc, body.method));
            while (r.p < body.code.length) {
                int op = r.u8();
                switch (op) {
                    case 0x2c: push(stack, new Value('s', abc.strings[r.u30()], 0, abc, body.method)); break;
                    case 0xd0: case 0xd1: case 0xd2: case 0xd3: push(stack, locals.getOrDefault(op - 0xd0, UNKNOWN)); break;
                    case 0x62: push(stack, locals.getOrDefault(r.u30(), UNKNOWN)); break;
                    case 0xd4: case 0xd5: case 0xd6: case 0xd7: locals.put(op - 0xd4, pop(stack)); break;
                    case 0x63: locals.put(r.u30(), pop(stack)); break;
                    case 0x08: locals.remove(r.u30()); break;
                    case 0x2a: { Value v = pop(stack); push(stack, v); push(stack, v); break; }
                    case 0x2b: { Value a = pop(stack), b = pop(stack); push(stack, a); push(stack, b); break; }
                    case 0x80: case 0x85: case 0x70: case 0x86: case 0x89: r.skipOperands(op); break;  // coerce, convert: the value stays
                    case 0xa0: {  // add: two texts make one
                        Value b = pop(stack), a = pop(stack);
                        push(stack, a.kind == 's' && b.kind == 's' ? new Value('s', a.text + b.text, 0, abc, body.method) : UNKNOWN);
                        break;
                    }
                    case 0x60: push(stack, named(abc, r.u30(), body)); break;  // getlex
                    case 0x66: {  // getproperty
                        int mn = r.u30();
                        popRuntime(stack, abc, mn);
                        pop(stack);
                        push(stack, named(abc, mn, body));
                        break;
                    }
                    case 0x61: case 0x68: {  // setproperty, initproperty
                        int mn = r.u30();
                        Value v = pop(stack);
                        popRuntime(stack, abc, mn);
                        pop(stack);
                        String name = abc.localName(mn);
                        if (v.kind == 's' && name != null) constants.computeIfAbsent(name, k -> new TreeSet<>()).add(v.text);
                        break;
                    }
                    case 0x46: case 0x4c: case 0x4f: case 0x4a: case 0x45: case 0x4e: {
                        // callproperty, callproplex, callpropvoid, constructprop, callsuper, callsupervoid
                        int mn = r.u30(), argc = r.u30();
                        Value[] args = new Value[argc];
                        for (int i = argc - 1; i >= 0; i--) args[i] = pop(stack);
                        popRuntime(stack, abc, mn);
                        pop(stack);
                        String name = abc.localName(mn);
                        if (name != null) {
                            callsByName.computeIfAbsent(name, k -> new ArrayList<>()).add(args);
                            if (name.equals("createExtensionContext")) {
                                calls = true;
                                contextArguments.add(argc > 0 ? args[0] : UNKNOWN);
                            }
                        }
                        if (op != 0x4f && op != 0x4e) push(stack, UNKNOWN);
                        break;
                    }
                    default: {
                        int[] effect = r.effect(op, abc);
                        for (int i = 0; i < effect[0]; i++) pop(stack);
                        for (int i = 0; i < effect[1]; i++) push(stack, UNKNOWN);
                    }
                }
            }
        }

        Value named(Abc abc, int mn, Abc.Body body) {
            String name = abc.localName(mn);
            return name == null ? UNKNOWN : new Value('n', name, 0, abc, body.method);
        }

        static void popRuntime(List<Value> stack, Abc abc, int mn) {
            for (int i = 0; i < abc.runtimeParts(mn); i++) pop(stack);
        }

        static void push(List<Value> stack, Value v) { stack.add(v); }

        static Value pop(List<Value> stack) { return stack.isEmpty() ? UNKNOWN : stack.remove(stack.size() - 1); }

        void resolve(Value v, int depth, Set<String> seen) {
            if (depth > 8) { unresolved = true; return; }
            switch (v.kind) {
                case 's': ids.add(v.text); return;
                case 'n': {
                    Set<String> values = constants.get(v.text);
                    if (values == null || values.isEmpty()) unresolved = true;
                    else ids.addAll(values);
                    return;
                }
                case 'p': {
                    List<String> names = v.abc.methodNames.getOrDefault(v.method, Collections.emptyList());
                    boolean any = false;
                    for (String name : names) {
                        if (!seen.add(name + "#" + v.param)) { any = true; continue; }
                        for (Value[] args : callsByName.getOrDefault(name, Collections.emptyList())) {
                            if (args.length >= v.param) {
                                any = true;
                                resolve(args[v.param - 1], depth + 1, seen);
                            }
                        }
                    }
                    if (!any) unresolved = true;
                    return;
                }
                default: unresolved = true;
            }
        }
    }

    /** The parts of an ABC block that the id's road needs. */
    static final class Abc {
        String[] strings;
        int[] namespaceNames;
        int[][] multinames;  // {kind, name string or -1, runtime parts}
        int[] paramCounts;
        final Map<Integer, List<String>> methodNames = new HashMap<>();
        final List<Map.Entry<String, String>> constantTraits = new ArrayList<>();
        final List<Body> bodies = new ArrayList<>();

        static final class Body {
            int method;
            byte[] code;
        }

        Abc(byte[] bytes) {
            Reader r = new Reader(bytes);
            r.p = 4;  // minor and major version
            int n = r.u30();
            for (int i = 1; i < n; i++) r.u30();  // ints
            n = r.u30();
            for (int i = 1; i < n; i++) r.u30();  // uints
            n = r.u30();
            r.p += Math.max(0, n - 1) * 8;  // doubles
            n = r.u30();
            strings = new String[Math.max(n, 1)];
            strings[0] = null;
            for (int i = 1; i < n; i++) {
                int length = r.u30();
                strings[i] = new String(bytes, r.p, length, StandardCharsets.UTF_8);
                r.p += length;
            }
            n = r.u30();
            namespaceNames = new int[Math.max(n, 1)];
            for (int i = 1; i < n; i++) { r.u8(); namespaceNames[i] = r.u30(); }
            n = r.u30();
            for (int i = 1; i < n; i++) { int count = r.u30(); for (int j = 0; j < count; j++) r.u30(); }
            n = r.u30();
            multinames = new int[Math.max(n, 1)][];
            multinames[0] = new int[] {0, -1, 0};
            for (int i = 1; i < n; i++) {
                int kind = r.u8();
                switch (kind) {
                    case 0x07: case 0x0d: r.u30(); multinames[i] = new int[] {kind, r.u30(), 0}; break;
                    case 0x0f: case 0x10: multinames[i] = new int[] {kind, r.u30(), 1}; break;
                    case 0x11: case 0x12: multinames[i] = new int[] {kind, -1, 2}; break;
                    case 0x09: case 0x0e: { int name = r.u30(); r.u30(); multinames[i] = new int[] {kind, name, 0}; break; }
                    case 0x1b: case 0x1c: r.u30(); multinames[i] = new int[] {kind, -1, 1}; break;
                    case 0x1d: {
                        int base = r.u30(), count = r.u30();
                        for (int j = 0; j < count; j++) r.u30();
                        multinames[i] = new int[] {kind, base < i ? multinames[base][1] : -1, 0};
                        break;
                    }
                    default: throw new IllegalArgumentException("multiname kind " + kind);
                }
            }
            n = r.u30();
            paramCounts = new int[n];
            for (int i = 0; i < n; i++) {
                int params = r.u30();
                paramCounts[i] = params;
                r.u30();
                for (int j = 0; j < params; j++) r.u30();
                r.u30();
                int flags = r.u8();
                if ((flags & 0x08) != 0) { int options = r.u30(); for (int j = 0; j < options; j++) { r.u30(); r.u8(); } }
                if ((flags & 0x80) != 0) for (int j = 0; j < params; j++) r.u30();
            }
            n = r.u30();
            for (int i = 0; i < n; i++) {
                r.u30();
                int items = r.u30();
                for (int j = 0; j < 2 * items; j++) r.u30();
            }
            int classes = r.u30();
            for (int i = 0; i < classes; i++) {
                r.u30(); r.u30();
                int flags = r.u8();
                if ((flags & 0x08) != 0) r.u30();
                int interfaces = r.u30();
                for (int j = 0; j < interfaces; j++) r.u30();
                r.u30();
                traits(r);
            }
            for (int i = 0; i < classes; i++) { r.u30(); traits(r); }
            int scripts = r.u30();
            for (int i = 0; i < scripts; i++) { r.u30(); traits(r); }
            n = r.u30();
            for (int i = 0; i < n; i++) {
                Body body = new Body();
                body.method = r.u30();
                r.u30(); r.u30(); r.u30(); r.u30();
                int length = r.u30();
                body.code = Arrays.copyOfRange(bytes, r.p, r.p + length);
                r.p += length;
                int exceptions = r.u30();
                for (int j = 0; j < 5 * exceptions; j++) r.u30();
                traits(r);
                bodies.add(body);
            }
        }

        void traits(Reader r) {
            int count = r.u30();
            for (int i = 0; i < count; i++) {
                String name = localName(r.u30());
                int kind = r.u8();
                switch (kind & 0x0f) {
                    case 0: case 6: {
                        r.u30(); r.u30();
                        int value = r.u30();
                        if (value != 0) {
                            int valueKind = r.u8();
                            if (valueKind == 0x01 && name != null) constantTraits.add(Map.entry(name, strings[value]));
                        }
                        break;
                    }
                    case 1: case 2: case 3: {
                        r.u30();
                        int method = r.u30();
                        if (name != null) methodNames.computeIfAbsent(method, k -> new ArrayList<>()).add(name);
                        break;
                    }
                    case 4: case 5: r.u30(); r.u30(); break;
                    default: throw new IllegalArgumentException("trait kind " + kind);
                }
                if ((kind & 0x40) != 0) { int metadata = r.u30(); for (int j = 0; j < metadata; j++) r.u30(); }
            }
        }

        String localName(int mn) {
            if (mn <= 0 || mn >= multinames.length) return null;
            int s = multinames[mn][1];
            return s > 0 && s < strings.length ? strings[s] : null;
        }

        int runtimeParts(int mn) { return mn > 0 && mn < multinames.length ? multinames[mn][2] : 0; }

        static final class Reader {
            final byte[] b;
            int p;
            Reader(byte[] b) { this.b = b; }
            int u8() { return b[p++] & 0xff; }
            int u30() {
                int value = 0;
                for (int shift = 0; shift < 35; shift += 7) {
                    int c = u8();
                    value |= (c & 0x7f) << shift;
                    if ((c & 0x80) == 0) break;
                }
                return value;
            }
            void s24() { p += 3; }

            void skipOperands(int op) { if (op == 0x80 || op == 0x86) u30(); }

            /** Reads an instruction's operands and answers {values popped, values pushed}. */
            int[] effect(int op, Abc abc) {
                switch (op) {
                    // branches
                    case 0x10: s24(); return new int[] {0, 0};
                    case 0x11: case 0x12: s24(); return new int[] {1, 0};
                    case 0x0c: case 0x0d: case 0x0e: case 0x0f: case 0x13: case 0x14: case 0x15: case 0x16:
                    case 0x17: case 0x18: case 0x19: case 0x1a: s24(); return new int[] {2, 0};
                    case 0x1b: { s24(); int cases = u30(); for (int i = 0; i <= cases; i++) s24(); return new int[] {1, 0}; }
                    // pushes
                    case 0x24: u8(); return new int[] {0, 1};
                    case 0x25: case 0x2d: case 0x2e: case 0x2f: case 0x31: u30(); return new int[] {0, 1};
                    case 0x20: case 0x21: case 0x26: case 0x27: case 0x28: case 0x64: return new int[] {0, 1};
                    case 0x65: u8(); return new int[] {0, 1};
                    case 0x6e: u30(); return new int[] {0, 1};
                    case 0x40: case 0x5a: u30(); return new int[] {0, 1};
                    case 0x5d: case 0x5e: { int mn = u30(); return new int[] {abc.runtimeParts(mn), 1}; }
                    case 0x5f: u30(); return new int[] {0, 1};
                    case 0x58: u30(); return new int[] {1, 1};
                    // pops
                    case 0x29: case 0x30: case 0x1c: case 0x48: case 0x03: case 0x07: return new int[] {1, 0};
                    case 0x6f: u30(); return new int[] {1, 0};
                    case 0x06: u30(); return new int[] {0, 0};
                    case 0x6d: u30(); return new int[] {2, 0};
                    case 0x6c: u30(); return new int[] {1, 1};
                    // property access
                    case 0x04: case 0x59: case 0x6a: { int mn = u30(); return new int[] {1 + abc.runtimeParts(mn), 1}; }
                    case 0x05: { int mn = u30(); return new int[] {2 + abc.runtimeParts(mn), 0}; }
                    case 0xb2: u30(); return new int[] {1, 1};
                    // calls
                    case 0x41: { int argc = u30(); return new int[] {argc + 2, 1}; }
                    case 0x42: case 0x53: { int argc = u30(); return new int[] {argc + 1, 1}; }
                    case 0x49: { int argc = u30(); return new int[] {argc + 1, 0}; }
                    case 0x43: case 0x44: { u30(); int argc = u30(); return new int[] {argc + 1, 1}; }
                    case 0x55: { int argc = u30(); return new int[] {2 * argc, 1}; }
                    case 0x56: { int argc = u30(); return new int[] {argc, 1}; }
                    // locals without the stack
                    case 0x92: case 0x94: case 0xc2: case 0xc3: case 0xf0: case 0xf1: case 0xf2: u30(); return new int[] {0, 0};
                    case 0x32: u30(); u30(); return new int[] {0, 1};
                    case 0xef: u8(); u30(); u8(); u30(); return new int[] {0, 0};
                    // two in, one out
                    case 0x1e: case 0x1f: case 0x23: case 0x87: case 0xa1: case 0xa2: case 0xa3: case 0xa4:
                    case 0xa5: case 0xa6: case 0xa7: case 0xa8: case 0xa9: case 0xaa: case 0xab: case 0xac:
                    case 0xad: case 0xae: case 0xaf: case 0xb0: case 0xb1: case 0xb3: case 0xb4: case 0xc5:
                    case 0xc6: case 0xc7:
                        return new int[] {2, 1};
                    // one in, one out
                    case 0x73: case 0x74: case 0x75: case 0x76: case 0x77: case 0x78: case 0x82: case 0x83:
                    case 0x84: case 0x88: case 0x90: case 0x91: case 0x93: case 0x95: case 0x96: case 0x97:
                    case 0xc0: case 0xc1: case 0xc4: case 0x71: case 0x72:
                        return new int[] {1, 1};
                    // nothing on the stack
                    case 0x01: case 0x02: case 0x09: case 0x47: case 0x1d:
                        return new int[] {0, 0};
                    default:
                        return new int[] {0, 0};
                }
            }
        }
    }

    // ------------------------------------------------------------------
    // A package's files, from a folder or an .ane

    /** Files by path ("/"-separated), and the folders among them. */
    static final class Tree {
        final Map<String, byte[]> files = new TreeMap<>();
        final Set<String> folders = new TreeSet<>();
        String firstEntry;
        int firstMethod = -1;

        static Tree ofFolder(Path folder) throws IOException {
            Tree t = new Tree();
            try (Stream<Path> walk = Files.walk(folder)) {
                for (Path p : (Iterable<Path>) walk::iterator) {
                    if (p.equals(folder)) continue;
                    String rel = folder.relativize(p).toString().replace(File.separatorChar, '/');
                    if (Files.isDirectory(p)) t.folders.add(rel);
                    else t.files.put(rel, Files.readAllBytes(p));
                }
            }
            return t;
        }

        /**
         * An .ane: its entries by the central directory, as the runtime
         * reads them, and its first entry from the first local header.
         */
        static Tree ofZipFile(Path file) throws IOException {
            Tree t = new Tree();
            try (java.util.zip.ZipFile zip = new java.util.zip.ZipFile(file.toFile())) {
                for (ZipEntry e : Collections.list(zip.entries())) {
                    String name = e.getName();
                    if (e.isDirectory()) { t.folders.add(name.replaceAll("/+$", "")); continue; }
                    try (InputStream in = zip.getInputStream(e)) { t.files.put(name, in.readAllBytes()); }
                    for (int slash = name.lastIndexOf('/'); slash > 0; slash = name.lastIndexOf('/', slash - 1)) {
                        t.folders.add(name.substring(0, slash));
                    }
                }
            }
            byte[] head = new byte[30];
            try (InputStream in = Files.newInputStream(file)) {
                if (in.readNBytes(head, 0, 30) == 30) {
                    ByteBuffer b = ByteBuffer.wrap(head).order(ByteOrder.LITTLE_ENDIAN);
                    if (b.getInt(0) == 0x04034b50) {
                        t.firstMethod = b.getShort(8) & 0xffff;
                        t.firstEntry = new String(in.readNBytes(b.getShort(26) & 0xffff), StandardCharsets.UTF_8);
                    }
                }
            }
            return t;
        }

        static Tree ofZip(byte[] zip) throws IOException {
            Tree t = new Tree();
            try (ZipInputStream in = new ZipInputStream(new ByteArrayInputStream(zip))) {
                for (ZipEntry e; (e = in.getNextEntry()) != null; ) {
                    if (t.firstEntry == null) { t.firstEntry = e.getName(); t.firstMethod = e.getMethod(); }
                    String name = e.getName();
                    if (e.isDirectory()) { t.folders.add(name.replaceAll("/+$", "")); continue; }
                    t.files.put(name, in.readAllBytes());
                    for (int slash = name.lastIndexOf('/'); slash > 0; slash = name.lastIndexOf('/', slash - 1)) {
                        t.folders.add(name.substring(0, slash));
                    }
                }
            }
            return t;
        }

        /** The entries directly in `folder` ("" for the top), by name; folders end with "/". */
        List<String> children(String folder) {
            String prefix = folder.isEmpty() ? "" : folder + "/";
            Set<String> out = new TreeSet<>();
            for (String f : files.keySet()) if (f.startsWith(prefix)) out.add(child(f, prefix));
            for (String d : folders) if (d.startsWith(prefix) && d.length() > prefix.length()) out.add(child(d + "/", prefix));
            return new ArrayList<>(out);
        }

        private static String child(String path, String prefix) {
            String rest = path.substring(prefix.length());
            int slash = rest.indexOf('/');
            return slash < 0 ? rest : rest.substring(0, slash + 1);
        }

        /** The file in `folder` whose name matches `name` as Windows matches it, without regard to case. */
        String find(String folder, String name) {
            for (String c : children(folder)) if (c.equalsIgnoreCase(name)) return folder + "/" + c;
            return null;
        }
    }

    // ------------------------------------------------------------------
    // The descriptor

    static final class Descriptor {
        String namespace = "", id = "", version = "";
        final List<Platform> platforms = new ArrayList<>();

        static final class Platform {
            String name = "", library = "", initializer = "", finalizer = "";
        }

        static Descriptor parse(byte[] xml) throws Exception {
            DocumentBuilderFactory f = DocumentBuilderFactory.newInstance();
            f.setNamespaceAware(true);
            f.setFeature("http://apache.org/xml/features/disallow-doctype-decl", true);
            javax.xml.parsers.DocumentBuilder builder = f.newDocumentBuilder();
            builder.setErrorHandler(new org.xml.sax.helpers.DefaultHandler());  // the message is ours to print
            Document doc = builder.parse(new ByteArrayInputStream(xml));
            Element root = doc.getDocumentElement();
            Descriptor d = new Descriptor();
            d.namespace = root.getNamespaceURI() == null ? "" : root.getNamespaceURI();
            d.id = text(root, "id");
            d.version = text(root, "versionNumber");
            for (Element platforms : elements(root, "platforms")) {
                for (Element p : elements(platforms, "platform")) {
                    Platform platform = new Platform();
                    platform.name = p.getAttribute("name");
                    for (Element deploy : elements(p, "applicationDeployment")) {
                        platform.library = text(deploy, "nativeLibrary");
                        platform.initializer = text(deploy, "initializer");
                        platform.finalizer = text(deploy, "finalizer");
                    }
                    d.platforms.add(platform);
                }
            }
            return d;
        }

        static List<Element> elements(Element parent, String name) {
            List<Element> out = new ArrayList<>();
            for (Node n = parent.getFirstChild(); n != null; n = n.getNextSibling()) {
                if (n instanceof Element && name.equals(n.getLocalName())) out.add((Element) n);
            }
            return out;
        }

        static String text(Element parent, String name) {
            List<Element> e = elements(parent, name);
            return e.isEmpty() ? "" : e.get(0).getTextContent().trim();
        }
    }

    // ------------------------------------------------------------------
    // check-package

    static int checkPackage(List<String> args) {
        Options options = new Options(args, Set.of(), Set.of());
        if (options.plain.isEmpty()) throw new Usage("no folder or .ane given");
        DllRules rules = new DllRules(options);
        Report report = new Report("check-package");
        for (String path : options.plain) new PackageCheck(report, rules, path).run();
        return report.finish("check-package: " + String.join(" ", options.plain) + " as adt and the runtime read them");
    }

    static final class PackageCheck {
        final Report report;
        final DllRules rules;
        final String label;
        final List<String> shipBeside = new ArrayList<>();

        PackageCheck(Report report, DllRules rules, String label) {
            this.report = report; this.rules = rules; this.label = label;
        }

        void fail(String message) { report.fail(label + ": " + message); }

        void run() {
            Path path = Paths.get(label);
            Tree tree;
            boolean ane = false;
            try {
                if (Files.isDirectory(path)) {
                    tree = Tree.ofFolder(path);
                } else if (Files.isRegularFile(path)) {
                    tree = Tree.ofZipFile(path);
                    ane = true;
                } else {
                    fail("no such folder or file");
                    return;
                }
            } catch (IOException e) {
                fail("cannot be read as a folder or a zip (" + e.getMessage() + ")");
                return;
            }
            if (ane) {
                if (!"mimetype".equals(tree.firstEntry)) {
                    fail("the first entry is " + (tree.firstEntry == null ? "missing (no zip)" : tree.firstEntry)
                        + ", not mimetype: adt writes mimetype first, and the runtime reads the package's kind there");
                } else if (tree.firstMethod != ZipEntry.STORED) {
                    fail("mimetype is compressed; it must be stored, as adt writes it: package with adt again");
                }
            }
            if (tree.files.containsKey("META-INF/ANE/extension.xml")) {
                checkUnpacked(tree);
            } else if (!ane && tree.files.containsKey("extension.xml")) {
                checkInput(tree);
            } else {
                fail(ane ? "no META-INF/ANE/extension.xml in it" : "no extension.xml (nor META-INF/ANE/extension.xml)");
            }
            if (!shipBeside.isEmpty()) {
                report.note(label + ": ship beside the executable: "
                    + String.join(", ", new LinkedHashSet<>(shipBeside)));
            }
        }

        /** What an .ane holds, packed or unpacked for ADL's -extdir. */
        void checkUnpacked(Tree tree) {
            byte[] mimetype = tree.files.get("mimetype");
            if (mimetype == null) fail("mimetype is missing: unzip the .ane adt wrote into this folder again");
            else if (!new String(mimetype, StandardCharsets.ISO_8859_1).equals(MIMETYPE)) {
                fail("mimetype is not \"" + MIMETYPE + "\" alone (no line feed): unzip the .ane adt wrote into this folder again");
            }
            for (String file : List.of("catalog.xml", "library.swf")) {
                if (!tree.files.containsKey(file)) fail(file + " (of the SWC) is missing: package with adt again");
            }
            Set<String> top = new HashSet<>(List.of("mimetype", "catalog.xml", "library.swf", "META-INF/"));
            for (String c : tree.children("")) if (!top.contains(c)) fail("an extra " + kind(c) + " at the top: " + c + ": adt writes no such entry; package with adt again");
            for (String c : tree.children("META-INF")) {
                // adt signs a package into META-INF/signatures.xml when given a certificate.
                if (!c.equals("ANE/") && !c.equals("signatures.xml")) fail("an extra " + kind(c) + " in META-INF: " + c + ": adt writes no such entry; package with adt again");
            }
            Descriptor d = descriptor(tree.files.get("META-INF/ANE/extension.xml"), "META-INF/ANE/extension.xml");
            if (d == null) return;
            checkPlatforms(tree, d, "META-INF/ANE", tree.files.get("library.swf"), Set.of("extension.xml"));
        }

        /** The input of `adt -package -target ane`. */
        void checkInput(Tree tree) {
            List<String> swcs = tree.children("").stream().filter(c -> c.toLowerCase(Locale.ROOT).endsWith(".swc"))
                .collect(Collectors.toList());
            byte[] reference = null;
            if (swcs.size() != 1) {
                fail(swcs.size() + " .swc files, not one: leave the extension's SWC alone there, the one the adt command names after -swc");
            } else {
                try {
                    Tree swc = Tree.ofZip(tree.files.get(swcs.get(0)));
                    if (!swc.files.containsKey("catalog.xml")) fail(swcs.get(0) + ": no catalog.xml in it: compile the SWC again (acompc)");
                    reference = swc.files.get("library.swf");
                    if (reference == null) fail(swcs.get(0) + ": no library.swf in it: compile the SWC again (acompc)");
                } catch (IOException e) {
                    fail(swcs.get(0) + ": not a zip (" + e.getMessage() + ")");
                }
            }
            Descriptor d = descriptor(tree.files.get("extension.xml"), "extension.xml");
            if (d == null) return;
            Set<String> beside = new HashSet<>(swcs);
            beside.add("extension.xml");
            checkPlatforms(tree, d, "", reference, beside);
        }

        static String kind(String child) { return child.endsWith("/") ? "folder" : "file"; }

        Descriptor descriptor(byte[] xml, String name) {
            Descriptor d;
            try {
                d = Descriptor.parse(xml);
            } catch (Exception e) {
                fail(name + " is not well-formed XML (" + e.getMessage() + ")");
                return null;
            }
            if (!d.namespace.startsWith(NAMESPACE_PREFIX)) {
                fail(name + ": namespace \"" + d.namespace + "\" is not an AIR extension namespace (" + NAMESPACE_PREFIX + "<version>)");
            } else if (!KNOWN_NAMESPACE_VERSIONS.contains(d.namespace.substring(NAMESPACE_PREFIX.length()))) {
                fail(name + ": namespace \"" + d.namespace + "\" names a version no runtime has (released AIR SDKs have "
                    + "2.5, 3.0 to 3.9, 4.0, 13.0 to 33.1 and 50.0 to " + NEWEST_NAMESPACE_VERSION + "): name the version of the AIR SDK that packages it; "
                    + "an SDK newer than " + NEWEST_NAMESPACE_VERSION + " goes into knownVersions() of tools/package/PackageTool.java");
            }
            // The runtime's rule: up to three integers of 0 to 999, split by periods.
            if (!d.version.matches("[0-9]{1,3}(\\.[0-9]{1,3}){0,2}")) {
                fail(name + ": versionNumber \"" + d.version + "\" is not one to three numbers of 0 to 999 split by periods "
                    + "(1, 1.2 or 1.2.3): the runtime refuses the extension");
            }
            if (d.id.isEmpty()) fail(name + ": no <id>: give the id that the ActionScript library asks createExtensionContext for");
            if (d.platforms.isEmpty()) fail(name + ": no <platforms>: declare Windows-x86, Windows-x86-64 and default");
            if (d.platforms.stream().noneMatch(p -> p.name.equals("default"))) {
                fail(name + ": no default platform: an application that targets another platform cannot package the extension");
            }
            return d;
        }

        /**
         * The platform folders. In adt's input folder (root "") adt packs only
         * what its command names: per declared platform, the native library
         * and library.swf. Anything else there is left out of the .ane and
         * only noted; in a package (root META-INF/ANE) it is a fault.
         */
        void checkPlatforms(Tree tree, Descriptor d, String root, byte[] reference, Set<String> besidePlatforms) {
            boolean input = root.isEmpty();
            String prefix = input ? "" : root + "/";
            List<String> ignored = new ArrayList<>();
            Set<String> declared = d.platforms.stream().map(p -> p.name).collect(Collectors.toSet());
            for (String c : tree.children(root)) {
                if (besidePlatforms.contains(c)) continue;
                if (c.endsWith("/")) {
                    String name = c.substring(0, c.length() - 1);
                    if (declared.contains(name)) continue;
                    if (input) ignored.add(c);
                    else fail(prefix + c + " is a platform folder the descriptor does not declare: remove it, or declare it in extension.xml");
                } else if (input) {
                    ignored.add(c);
                } else {
                    fail("an extra file " + prefix + c + ": adt writes no such file; package with adt again");
                }
            }
            if (reference != null) checkId(d.id, reference);
            for (Descriptor.Platform p : d.platforms) {
                String dir = prefix + p.name;
                if (!tree.folders.contains(dir)) { fail("no folder " + dir + " for the descriptor's platform " + p.name + ": lay it out, or leave the platform out of extension.xml"); continue; }
                boolean windows = MACHINE_OF_PLATFORM.containsKey(p.name);
                String library = null;
                if (p.name.equals("default")) {
                    if (!(p.library + p.initializer + p.finalizer).isEmpty()) {
                        fail("the default platform names native code; it is ActionScript only: "
                            + "leave its <applicationDeployment/> empty");
                    }
                } else if (!windows) {
                    fail(p.name + " is not a Windows platform this project builds (Windows-x86, Windows-x86-64): "
                        + "rename it in extension.xml");
                } else if (p.library.isEmpty()) {
                    fail(p.name + " names no <nativeLibrary>: name the extension's DLL in extension.xml");
                } else if ((library = tree.find(dir, p.library)) == null) {
                    fail(dir + "/" + p.library + " is missing: put the descriptor's nativeLibrary there"
                        + (input ? "" : " and package again"));
                } else {
                    checkLibrary(p, tree.files.get(library), p.name + "/" + p.library);
                }
                for (String c : tree.children(dir)) {
                    String path = dir + "/" + c;
                    if (c.equals("library.swf") || path.equals(library)) continue;
                    boolean dll = c.toLowerCase(Locale.ROOT).endsWith(".dll");
                    if (input) {
                        ignored.add(p.name + "/" + c);
                    } else if (!dll) {
                        fail("an extra " + kind(c) + " " + dir + "/" + c + ": adt packs only the native library and library.swf; package with adt again");
                    } else if (p.name.equals("default")) {
                        fail(dir + "/" + c + ": a DLL in default/, which is ActionScript only: the native library goes in its Windows platform's folder");
                    } else if (!windows || p.library.isEmpty()) {
                        continue;  // the platform's own fault is told above
                    } else if (isExtension(c)) {
                        fail(dir + "/" + c + ": an extension's DLL, but the descriptor's nativeLibrary for " + p.name + " is "
                            + p.library + ": name " + c + " in extension.xml, or package " + p.library);
                    } else {
                        fail(dir + "/" + c + ": a DLL that is not the extension's own: the runtime loads only " + p.library
                            + " from here, and Windows looks for " + p.library + "'s imports beside the executable: ship "
                            + c + " there, not in the package");
                    }
                }
                byte[] swf = tree.files.get(dir + "/library.swf");
                if (swf == null) fail(dir + "/library.swf is missing: copy the SWC's library.swf there");
                else if (reference != null && !Arrays.equals(swf, reference)) {
                    fail(dir + "/library.swf is not the SWC's library.swf: copy the SWC's there");
                }
            }
            if (!ignored.isEmpty()) {
                report.note(label + ": not named by the adt command, so not packed (ignored): " + String.join(", ", ignored));
            }
        }

        /** A DLL of dll-table.txt that is an extension: the runtime's to load, never a dependency. */
        boolean isExtension(String dll) {
            DllRules.Row row = rules.rows.get(lower(dll));
            return row != null && row.kind.equals("extension");
        }

        void checkLibrary(Descriptor.Platform p, byte[] bytes, String name) {
            Pe pe = Pe.read(bytes);
            String expected = MACHINE_OF_PLATFORM.get(p.name);
            if (pe == null) { fail(name + " is no PE file, not " + expected + ": put the " + p.name + " build's DLL there"); return; }
            if (!pe.machine.equals(expected)) {
                fail(name + " is " + pe.machine + ", not " + expected + ": put the " + p.name + " build's DLL there");
            }
            if (p.initializer.isEmpty()) fail(p.name + " names no <initializer>: name the DLL's initializer in extension.xml");
            // The finalizer is optional: the runtime's own examples have none.
            for (String entry : List.of(p.initializer, p.finalizer)) {
                if (entry.isEmpty()) continue;
                if (!pe.exports.contains(entry)) {
                    fail(name + " does not export " + entry + ": export it by that name (the .def), or name its export in extension.xml");
                } else if (pe.forwarded.containsKey(entry)) {
                    fail(name + " exports " + entry + " as a forwarder to " + pe.forwarded.get(entry)
                        + ": the runtime would run another DLL's code; define it in " + p.library + " itself");
                }
            }
            shipBeside.addAll(rules.checkShipping(report, label + ": " + name, p.library, pe));
        }

        void checkId(String id, byte[] swf) {
            SwfIds found = SwfIds.of(swf);
            if (!found.readable) {
                report.note(label + ": library.swf " + found.whyUnreadable + "; its id is not checked");
            } else if (!found.calls) {
                fail("library.swf never calls ExtensionContext.createExtensionContext: the ActionScript side opens no extension; package the extension's own SWC");
            } else if (found.ids.contains(id)) {
                return;
            } else if (!found.ids.isEmpty()) {
                fail("library.swf asks createExtensionContext for " + quoted(found.ids) + ", not for the descriptor's id \"" + id + "\": make the two the same");
            } else {
                report.note(label + ": library.swf computes the id it asks createExtensionContext for; it is not checked");
            }
        }

        static String quoted(Set<String> ids) {
            return ids.stream().map(s -> "\"" + s + "\"").collect(Collectors.joining(", "));
        }
    }

    // ------------------------------------------------------------------
    // check-dlls

    static int checkDlls(List<String> args) {
        Options options = new Options(args, Set.of(), Set.of("--release"));
        if (options.plain.isEmpty()) throw new Usage("no bin folder given");
        boolean release = options.flags.contains("--release");
        DllRules rules = new DllRules(options);
        Report report = new Report("check-dlls");
        List<String> shipping = shippingLibraries(options);
        for (String folder : options.plain) {
            Path bin = Paths.get(folder);
            if (!Files.isDirectory(bin)) { report.fail(folder + ": no such folder"); continue; }
            System.out.println("=== check-dlls: " + folder + (release ? " (a Release folder: the extensions that ship)" : ""));
            Map<String, Path> present = new TreeMap<>(String.CASE_INSENSITIVE_ORDER);
            try (Stream<Path> list = Files.list(bin)) {
                for (Path p : (Iterable<Path>) list::iterator) {
                    String lower = lower(p.getFileName().toString());
                    if (Files.isRegularFile(p) && (lower.endsWith(".dll") || lower.endsWith(".exe"))) {
                        present.put(p.getFileName().toString(), p);
                    }
                }
            } catch (IOException e) {
                report.fail(folder + ": cannot be listed (" + e.getMessage() + ")");
                continue;
            }
            Iterable<String> required = release ? shipping : rules.rows.values().stream().map(r -> r.dll)::iterator;
            for (String dll : required) if (!present.containsKey(dll)) report.fail(folder + ": " + dll + " is missing");
            List<String> notChecked = new ArrayList<>();
            List<String> beside = new ArrayList<>();
            for (Map.Entry<String, Path> e : present.entrySet()) {
                String name = e.getKey();
                boolean program = lower(name).endsWith(".exe");
                DllRules.Row row = rules.rows.get(lower(name));
                if (release && !shipping.stream().anyMatch(s -> s.equalsIgnoreCase(name))) {
                    notChecked.add(name);
                    continue;
                }
                Pe pe = readPe(report, e.getValue(), name);
                if (pe == null) continue;
                if (release) {
                    beside.addAll(rules.checkShipping(report, name, name, pe));
                    checkExports(report, name, row, pe);
                    continue;
                }
                for (String imported : pe.imports.keySet()) {
                    if (rules.classify(name, imported) == ImportKind.COMPILER_RUNTIME) {
                        report.fail(name + " imports the compiler runtime " + imported);
                    }
                }
                if (program) continue;
                if (row == null) { report.fail(name + " is not in dll-table.txt"); continue; }
                for (String imported : pe.imports.keySet()) {
                    ImportKind kind = rules.classify(name, imported);
                    if (kind != ImportKind.SYSTEM && kind != ImportKind.ALLOWED && kind != ImportKind.COMPILER_RUNTIME) {
                        report.fail(name + " imports from " + imported + ", which it may not");
                    }
                }
                if (row.kind.equals("extension")) checkExports(report, name, row, pe);
            }
            if (!beside.isEmpty()) {
                System.out.println("check-dlls: ship beside the executable: " + String.join(", ", new TreeSet<>(beside)));
            }
            if (!notChecked.isEmpty()) {
                System.out.println("check-dlls: not shipped, not checked: " + String.join(", ", notChecked));
            }
        }
        return report.finish("=== check-dlls: all DLLs export and import as they should");
    }

    /** A line a file: the machine its PE header names, "none" for a file that is no PE file. */
    static int machine(List<String> args) {
        if (args.isEmpty()) throw new Usage("no file given");
        for (String file : args) {
            Path p = Paths.get(file);
            Pe pe = Files.isRegularFile(p) ? Pe.read(readAll(p)) : null;
            System.out.println(pe == null ? "none" : pe.machine);
        }
        return 0;
    }

    static Pe readPe(Report report, Path file, String name) {
        try {
            Pe pe = Pe.read(Files.readAllBytes(file));
            if (pe == null) report.fail(name + " is no PE file");
            return pe;
        } catch (IOException e) {
            report.fail(name + ": cannot be read (" + e.getMessage() + ")");
            return null;
        }
    }

    static void checkExports(Report report, String name, DllRules.Row row, Pe pe) {
        Set<String> expected = new TreeSet<>(row.exports), actual = new TreeSet<>(pe.exports);
        Set<String> missing = new TreeSet<>(expected), extra = new TreeSet<>(actual);
        missing.removeAll(actual);
        extra.removeAll(expected);
        if (!missing.isEmpty()) report.fail(name + " lacks its entry point(s): " + String.join(" ", missing));
        if (!extra.isEmpty()) report.fail(name + " exports what it should not: " + String.join(" ", extra));
        Set<String> forwarded = new TreeSet<>(expected);
        forwarded.retainAll(pe.forwarded.keySet());
        for (String entry : forwarded) {
            report.fail(name + " exports " + entry + " as a forwarder to " + pe.forwarded.get(entry)
                + ": the runtime would run another DLL's code; define it in " + name + " itself");
        }
        int unnamed = pe.exportSlots - pe.exports.size();
        if (unnamed > 0) report.fail(name + " has " + unnamed + " export(s) without a name");
        if (missing.isEmpty() && extra.isEmpty() && unnamed <= 0 && forwarded.isEmpty()) {
            System.out.println(name + ": exports " + String.join(" ", actual) + "; imports " + String.join(" ", pe.imports.keySet()));
        }
    }

    /** The native libraries that the descriptors name: the DLLs that ship. */
    static List<String> shippingLibraries(Options options) {
        Set<String> out = new LinkedHashSet<>();
        for (String ext : EXTENSIONS) {
            try {
                Descriptor d = Descriptor.parse(Files.readAllBytes(options.data("descriptors/" + ext + "/extension.xml")));
                for (Descriptor.Platform p : d.platforms) if (!p.library.isEmpty()) out.add(p.library);
            } catch (Fatal e) {
                throw e;
            } catch (Exception e) {
                throw new Fatal("PackageTool: descriptors/" + ext + "/extension.xml cannot be read: " + e.getMessage());
            }
        }
        return new ArrayList<>(out);
    }

    static final List<String> EXTENSIONS = List.of("Mirelta", "Quillora");
    static final Map<String, String> SDK_OF = Map.of("Mirelta", "AliRTCSdk.dll", "Quillora", "nlsCppSdk.dll");

    // ------------------------------------------------------------------
    // layout

    static final class Layout {
        final Options options;
        final boolean simulator;
        final Path swcDir, out;
        final String suffix;
        final List<Path> bins = new ArrayList<>();
        final String airSdk;
        final Map<String, Path> binOf = new TreeMap<>();

        Layout(List<String> args) {
            options = new Options(args, Set.of("--swc-dir", "--out", "--air-sdk"), Set.of("--simulator"));
            simulator = options.flags.contains("--simulator");
            suffix = simulator ? "-simulator" : "";
            Path root = options.root;
            swcDir = Paths.get(options.values.getOrDefault("--swc-dir", root.resolve("build/actionscript").toString()));
            out = Paths.get(options.values.getOrDefault("--out", root.resolve("build/package" + suffix).toString()))
                .toAbsolutePath().normalize();
            for (String b : options.plain) bins.add(Paths.get(b));
            if (bins.isEmpty()) {
                bins.add(root.resolve("build/windows-x86/bin"));
                bins.add(root.resolve("build/windows-x64/bin"));
            }
            String sdk = options.values.get("--air-sdk");
            if (sdk == null) sdk = System.getenv("AIR_SDK_DIR");
            airSdk = sdk == null || sdk.isEmpty() ? null : sdk;
        }

        static Fatal die(String message) { return new Fatal("package: " + message); }

        int run() throws Fatal {
            DllRules rules = new DllRules(options);
            Report refusals = new Report("package");
            List<String> beside = new ArrayList<>();
            for (Path bin : bins) {
                if (!Files.isDirectory(bin)) throw die(bin + ": no such folder");
                String platform = null;
                for (String ext : EXTENSIONS) {
                    Path dll = bin.resolve(ext + ".dll");
                    if (!Files.isRegularFile(dll)) throw die(bin + ": no " + ext + ".dll");
                    Pe pe = Pe.read(readAll(dll));
                    String machine = pe == null ? "" : pe.machine;
                    String thisPlatform = machine.equals("i386") ? "Windows-x86" : machine.equals("x86-64") ? "Windows-x86-64" : null;
                    if (thisPlatform == null) throw die(dll + " is not a Windows x86 or x86-64 DLL");
                    if (platform != null && !platform.equals(thisPlatform)) throw die(bin + ": DLLs of two machine types");
                    platform = thisPlatform;
                    // GCC's build imports the SDKs' classes in the Itanium C++
                    // ABI, which only our simulated SDKs export: under a
                    // shippable name it would fail to load on every user's machine.
                    if (!simulator && pe.imports.entrySet().stream().anyMatch(
                            i -> i.getKey().equalsIgnoreCase(SDK_OF.get(ext)) && i.getValue().stream().anyMatch(n -> n.startsWith("_Z")))) {
                        throw die(dll + " is a test build (it imports " + SDK_OF.get(ext) + "'s C++ classes in GCC's ABI, which only"
                            + " the simulated SDK exports): package it with --simulator, or package the DLLs of the Visual Studio build");
                    }
                    beside.addAll(rules.checkShipping(refusals, dll.toString(), ext + ".dll", pe));
                }
                if (binOf.containsKey(platform)) throw die(binOf.get(platform) + " and " + bin + " are both for " + platform);
                binOf.put(platform, bin);
            }
            if (refusals.problems > 0) throw die("refused: " + refusals.problems + " DLL import(s) above would fail on a user's machine");
            Map<String, Descriptor> descriptors = new LinkedHashMap<>();
            for (String ext : EXTENSIONS) {
                Path swc = swcDir.resolve(ext + ".swc");
                if (!Files.isRegularFile(swc)) throw die(swc + " is missing (scripts/actionscript build makes it)");
                Tree t;
                try {
                    t = Tree.ofZip(readAll(swc));
                } catch (IOException e) {
                    throw die(swc + " is not a zip");
                }
                if (!t.files.containsKey("library.swf")) throw die(swc + " holds no library.swf");
                Descriptor d;
                try {
                    d = Descriptor.parse(readAll(options.data("descriptors/" + ext + "/extension.xml")));
                } catch (Fatal e) {
                    throw e;
                } catch (Exception e) {
                    throw die("descriptors/" + ext + "/extension.xml: " + e.getMessage());
                }
                for (Descriptor.Platform p : d.platforms) {
                    if (p.name.equals("default")) continue;
                    Path bin = binOf.get(p.name);
                    if (bin == null) throw die("descriptors/" + ext + "/extension.xml names " + p.name + ", but no build folder is for it");
                    if (simulator && !Files.isRegularFile(bin.resolve(SDK_OF.get(ext)))) {
                        throw die(bin + ": no simulated " + SDK_OF.get(ext));
                    }
                }
                descriptors.put(ext, d);
            }

            List<List<String>> adt = new ArrayList<>();
            List<Path> adtDirs = new ArrayList<>();
            List<String> checked = new ArrayList<>();
            for (String ext : EXTENSIONS) {
                String name = ext + suffix;
                Path layout = out.resolve(name), unpacked = out.resolve("extdir").resolve(name + ".ane");
                deleteTree(layout);
                deleteTree(unpacked);
                delete(out.resolve(name + ".ane"));
                Tree swc;
                try {
                    swc = Tree.ofZip(readAll(swcDir.resolve(ext + ".swc")));
                } catch (IOException e) {
                    throw die(e.getMessage());
                }
                byte[] descriptor = readAll(options.data("descriptors/" + ext + "/extension.xml"));
                write(layout.resolve("extension.xml"), descriptor);
                write(layout.resolve(ext + ".swc"), readAll(swcDir.resolve(ext + ".swc")));
                write(unpacked.resolve("library.swf"), swc.files.get("library.swf"));
                if (swc.files.containsKey("catalog.xml")) write(unpacked.resolve("catalog.xml"), swc.files.get("catalog.xml"));
                write(unpacked.resolve("META-INF/ANE/extension.xml"), descriptor);
                write(unpacked.resolve("mimetype"), MIMETYPE.getBytes(StandardCharsets.ISO_8859_1));
                List<String> command = new ArrayList<>(List.of("-package", "-target", "ane", "../" + name + ".ane",
                    "extension.xml", "-swc", ext + ".swc"));
                for (Descriptor.Platform p : descriptors.get(ext).platforms) {
                    List<String> files = new ArrayList<>();
                    if (!p.name.equals("default")) {
                        files.add(ext + ".dll");
                        byte[] dll = readAll(binOf.get(p.name).resolve(ext + ".dll"));
                        write(layout.resolve(p.name).resolve(ext + ".dll"), dll);
                        write(unpacked.resolve("META-INF/ANE").resolve(p.name).resolve(ext + ".dll"), dll);
                        if (simulator) {
                            write(out.resolve("sdk").resolve(p.name).resolve(SDK_OF.get(ext)),
                                readAll(binOf.get(p.name).resolve(SDK_OF.get(ext))));
                        }
                    }
                    files.add("library.swf");
                    write(layout.resolve(p.name).resolve("library.swf"), swc.files.get("library.swf"));
                    write(unpacked.resolve("META-INF/ANE").resolve(p.name).resolve("library.swf"), swc.files.get("library.swf"));
                    command.addAll(List.of("-platform", p.name, "-C", p.name));
                    command.addAll(files);
                }
                adt.add(command);
                adtDirs.add(layout);
                checked.add(layout.toString());
                checked.add(unpacked.toString());
            }
            if (check(checked) != 0) return 1;

            if (airSdk != null) {
                Path jar = Paths.get(airSdk, "lib", "adt.jar");
                if (!Files.isRegularFile(jar)) throw die("the AIR SDK " + airSdk + " has no lib/adt.jar");
                List<String> anes = new ArrayList<>();
                for (int i = 0; i < adt.size(); i++) {
                    List<String> command = new ArrayList<>(List.of(java(), "-jar", jar.toString()));
                    command.addAll(adt.get(i));
                    System.out.println("+ (in " + adtDirs.get(i) + ") " + String.join(" ", command));
                    runAdt(command, adtDirs.get(i));
                    String name = EXTENSIONS.get(i) + suffix;
                    Path ane = out.resolve(name + ".ane");
                    if (!Files.isRegularFile(ane)) throw die("adt wrote no " + ane);
                    // The unpacked folder for ADL is what the packager wrote, file for file.
                    Path unpacked = out.resolve("extdir").resolve(name + ".ane");
                    deleteTree(unpacked);
                    unzip(ane, unpacked);
                    anes.add(ane.toString());
                }
                List<String> all = new ArrayList<>(checked);
                all.addAll(anes);
                if (check(all) != 0) return 1;
                System.out.println("package: wrote " + String.join(" ", anes));
            } else {
                boolean windows = File.separatorChar == '\\';
                System.out.println("package: no AIR SDK given (--air-sdk or AIR_SDK_DIR); to write the .ane files, with AIR_SDK_DIR naming the AIR SDK:");
                for (int i = 0; i < adt.size(); i++) {
                    String jar = windows ? "\"%AIR_SDK_DIR%\\lib\\adt.jar\"" : "\"$AIR_SDK_DIR/lib/adt.jar\"";
                    System.out.println("  (cd " + (windows ? "/d " : "") + "\"" + adtDirs.get(i) + "\" && java -jar " + jar + " "
                        + String.join(" ", adt.get(i)) + ")");
                }
            }
            System.out.println("package: for adl: -extdir " + out.resolve("extdir"));
            if (!beside.isEmpty()) {
                System.out.println("package: ship beside the executable: " + String.join(", ", new TreeSet<>(beside)));
            }
            if (simulator) {
                System.out.println("package: the simulated SDKs, to go beside the application's executable: "
                    + out.resolve("sdk") + File.separator + "<platform>" + File.separator);
            }
            return 0;
        }

        int check(List<String> paths) {
            List<String> args = new ArrayList<>(List.of("--root", options.root.toString()));
            args.addAll(paths);
            return checkPackage(args);
        }

        /** The java on PATH, as a developer runs adt; else the one running this. */
        static String java() {
            String exe = File.separatorChar == '\\' ? "java.exe" : "java";
            for (String dir : System.getenv().getOrDefault("PATH", "").split(File.pathSeparator)) {
                if (!dir.isEmpty() && Files.isExecutable(Paths.get(dir, exe))) return Paths.get(dir, exe).toString();
            }
            return Paths.get(System.getProperty("java.home"), "bin", exe).toString();
        }

        static void runAdt(List<String> command, Path dir) {
            try {
                Process p = new ProcessBuilder(command).directory(dir.toFile()).inheritIO().start();
                if (!p.waitFor(15, TimeUnit.MINUTES)) {
                    p.destroyForcibly();
                    throw die("adt did not finish within 15 minutes (packaging " + dir.getFileName() + ")");
                }
                if (p.exitValue() != 0) throw die("adt failed (exit " + p.exitValue() + ") packaging " + dir.getFileName());
            } catch (IOException e) {
                throw die("cannot run " + command.get(0) + ": " + e.getMessage());
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
                throw die("interrupted while adt ran");
            }
        }

        static void unzip(Path zip, Path into) {
            try (InputStream in = Files.newInputStream(zip); ZipInputStream z = new ZipInputStream(in)) {
                for (ZipEntry e; (e = z.getNextEntry()) != null; ) {
                    Path target = into.resolve(e.getName()).normalize();
                    if (!target.startsWith(into)) throw die(zip + ": an entry outside the package: " + e.getName());
                    if (e.isDirectory()) Files.createDirectories(target);
                    else write(target, z.readAllBytes());
                }
            } catch (IOException e) {
                throw die(zip + ": " + e.getMessage());
            }
        }
    }

    // ------------------------------------------------------------------
    // Files

    static byte[] readAll(Path p) {
        try {
            return Files.readAllBytes(p);
        } catch (IOException e) {
            throw new Fatal("PackageTool: cannot read " + p + ": " + e.getMessage());
        }
    }

    static void write(Path p, byte[] bytes) {
        try {
            Files.createDirectories(p.toAbsolutePath().getParent());
            Files.write(p, bytes);
        } catch (IOException e) {
            throw new Fatal("PackageTool: cannot write " + p + ": " + e.getMessage());
        }
    }

    static void delete(Path p) {
        try {
            Files.deleteIfExists(p);
        } catch (IOException e) {
            throw new Fatal("PackageTool: cannot remove " + p + ": " + e.getMessage());
        }
    }

    static void deleteTree(Path p) {
        if (!Files.exists(p)) return;
        try (Stream<Path> walk = Files.walk(p)) {
            for (Path q : walk.sorted(Collections.reverseOrder()).collect(Collectors.toList())) Files.delete(q);
        } catch (IOException e) {
            throw new Fatal("PackageTool: cannot remove " + p + ": " + e.getMessage());
        }
    }

    static String lower(String s) { return s.toLowerCase(Locale.ROOT); }

    /** In order of release, the newest last. */
    static List<String> knownVersions() {
        List<String> v = new ArrayList<>(List.of("2.5"));
        for (int minor = 0; minor <= 9; minor++) v.add("3." + minor);
        v.add("4.0");
        for (int major = 13; major <= 33; major++) v.add(major + ".0");
        v.addAll(List.of("33.1", "50.0", "50.1", "50.2", "51.0", "51.1", "51.2", "51.3"));
        return v;
    }
}
