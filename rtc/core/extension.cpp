#include "core/extension.h"

const fre::Extension fre::thisExtension{kPrefix, "-", fre::ReadFailures::Printed,
                                        fre::NullArguments::FailHere};
