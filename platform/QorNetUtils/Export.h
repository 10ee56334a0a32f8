#pragma once

#if !defined(_WIN32)
#define QORNETUTILS_API __attribute__((visibility("default")))
#elif defined(QORNETUTILS_BUILDING)
#define QORNETUTILS_API __declspec(dllexport)
#else
#define QORNETUTILS_API __declspec(dllimport)
#endif
