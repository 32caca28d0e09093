// The process-wide table of host entry points and the holder of one host handle.
#pragma once

#include <cstdint>

#include "tramu/callbacks.h"

namespace tramu {

struct HostCallbacks {
    tramu_boolean_call booleanCall;
    tramu_int_call intCall;
    tramu_pointer_call pointerCall;
    tramu_void_call voidCall;
    tramu_release release;
};

// Written by tramu_initCallbacks only; empty until the host registers.
extern HostCallbacks gHostCallbacks;

// A boolean result counts by its low byte.
inline signed char callBooleanCallback(int64_t h) { return (gHostCallbacks.booleanCall(h) & 0xFF) != 0; }
inline int callIntCallback(int64_t h) { return gHostCallbacks.intCall(h); }
inline void* callNativePointerCallback(int64_t h) { return gHostCallbacks.pointerCall(h); }
inline void* callInteropPointerCallback(int64_t h) { return gHostCallbacks.pointerCall(h); }
inline void callVoidCallback(int64_t h) { gHostCallbacks.voidCall(h); }
inline void releaseCallbackHandle(int64_t h) { gHostCallbacks.release(h); }

// Owns one host handle: releases it when replaced or destroyed. Called only once a handle is set.
template <typename R, R (*fn)(int64_t)>
class VarkelCallback {
public:
    VarkelCallback() = default;
    VarkelCallback(const VarkelCallback&) = delete;
    VarkelCallback& operator=(const VarkelCallback&) = delete;
    virtual ~VarkelCallback() {
        if (fHandle) releaseCallbackHandle(fHandle);
    }

    // Installs a new handle, then releases the one it replaces. Given the handle it holds, it
    // keeps it: releasing it would leave the holder calling a handle the host has let go.
    void reset(int64_t handle) {
        const int64_t previous = fHandle;
        fHandle = handle;
        if (previous && previous != handle) releaseCallbackHandle(previous);
    }

    int64_t handle() const { return fHandle; }
    R operator()() const { return fn(fHandle); }

private:
    int64_t fHandle = 0;
};

// Parks a value in an object's field for the duration of one host call.
template <typename T>
class Parked {
public:
    Parked(T& field, T value, T resting = T()) : fField(field), fResting(resting) { fField = value; }
    ~Parked() { fField = fResting; }
    Parked(const Parked&) = delete;
    Parked& operator=(const Parked&) = delete;

private:
    T& fField;
    T fResting;
};

}  // namespace tramu
