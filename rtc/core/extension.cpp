#include "core/extension.h"
#include "glue/function_table.h"

const fre::Extension fre::thisExtension{kPrefix, "-", fre::ReadFailures::Printed,
                                        fre::NullArguments::FailHere};

fre::ThreadCheck fre::runtimeThread{
    "Mirelta: its process-wide state is written on the runtime's thread only"};
