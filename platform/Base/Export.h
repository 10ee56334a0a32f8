#pragma once

#if !defined(_WIN32)
#define BASE_API __attribute__((visibility("default")))
#elif defined(BASE_BUILDING)
#define BASE_API __declspec(dllexport)
#else
#define BASE_API __declspec(dllimport)
#endif
