/*
 * Defines the two objects the glue works with here: the output and argument settings, and the
 * thread check.
 */
#include "core/extension.h"
#include "glue/function_table.h"

const fre::Extension fre::thisExtension{kPrefix, ",", fre::ReadFailures::Silent,
                                        fre::NullArguments::PassedOn};

fre::ThreadCheck fre::runtimeThread{
    "Quillora: the record that every context shares is touched on the runtime's thread only"};
