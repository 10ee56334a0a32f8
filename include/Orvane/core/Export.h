/*
 * Marks public symbols: default visibility elsewhere, DLL export or import on Windows.
 */
#pragma once

#if !defined(_WIN32)
#define ORVANE_API __attribute__((visibility("default")))
#elif defined(ORVANE_BUILDING)
#define ORVANE_API __declspec(dllexport)
#else
#define ORVANE_API __declspec(dllimport)
#endif
