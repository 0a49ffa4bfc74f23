// What the library shows to host modules: the library builds with hidden
// symbols, and every class and function that hosts call carries SWMMDM_API.
#pragma once

#if defined(_WIN32)
#define SWMMDM_API __declspec(dllexport)
#else
#define SWMMDM_API __attribute__((visibility("default")))
#endif
