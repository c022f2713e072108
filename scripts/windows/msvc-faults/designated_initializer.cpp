// A designated initializer: C++20, which cl.exe rejects under /std:c++17 (C7555).
// expect: -Wc++20-designator
struct Size {
    int width;
    int height;
};

Size square(int side) { return Size{.width = side, .height = side}; }
