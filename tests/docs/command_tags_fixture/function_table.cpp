// A table of two rows, the second of them a macro's body.
const FRENamedFunction kFunctions[] = {
    FRE_ROW(plainOne, fre::command(plainOne).notInit(failedFalse)),
    FRE_ROW(macroBodied, fre::command(macroBodied).notInit(failedFalse)),
};
