#pragma once

#if !defined(_WIN32)
#define TVK_API __attribute__((visibility("default")))
#elif defined(TVK_BUILDING)
#define TVK_API __declspec(dllexport)
#else
#define TVK_API __declspec(dllimport)
#endif
