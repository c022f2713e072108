#include "core/extension.h"

const fre::Extension fre::thisExtension{kPrefix, ",", fre::ReadFailures::Silent,
                                        fre::NullArguments::PassedOn};
