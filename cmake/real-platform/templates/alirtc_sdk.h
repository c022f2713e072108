// Mirelta includes "alirtc_sdk.h" for the engine SDK's declarations. Against
// the real SDK this file is made at configure time into the build tree from
// this template (cmake/real-platform/engine-sdk-checks.cmake): it includes
// the SDK's engine header, named by ALIRTC_ENGINE_HEADER (v1.17.0:
// AliRtcEngine.h), from the SDK's include/ folder, a SYSTEM include of the
// build. What that release has is found out by the same configure step.
#pragma once

#include <@ALIRTC_ENGINE_HEADER@>
