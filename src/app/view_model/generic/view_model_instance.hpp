// The view models of every table are class templates instantiated per table.
// The application lets each page instantiate its own. The test programs
// instead declare them extern (ZELK_EXTERN_VIEW_MODELS) and link one copy
// built once (ZELK_VIEW_MODEL_INSTANCES), so a test file that drives ten
// tables does not compile ten view models again.
#pragma once

#if defined(ZELK_VIEW_MODEL_INSTANCES)
#define ZELK_VIEW_MODEL_INSTANCE(...) template class __VA_ARGS__;
#elif defined(ZELK_EXTERN_VIEW_MODELS)
#define ZELK_VIEW_MODEL_INSTANCE(...) extern template class __VA_ARGS__;
#else
#define ZELK_VIEW_MODEL_INSTANCE(...)
#endif
