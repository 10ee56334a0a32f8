#pragma once

#if !defined(_WIN32)
#define QORNETSDK_API __attribute__((visibility("default")))
#elif defined(QORNETSDK_BUILDING)
#define QORNETSDK_API __declspec(dllexport)
#else
#define QORNETSDK_API __declspec(dllimport)
#endif
