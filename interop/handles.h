// Handles and finalisers: the only place where host integers become object pointers.
#pragma once

#include <cstdint>
#include <type_traits>

#include "include/core/SkRefCnt.h"
#include "tramu/api.h"

namespace tramu {

// The object a handle stands for. Handles are never validated.
template <typename T>
inline T* ptr(int64_t handle) {
    return reinterpret_cast<T*>(static_cast<intptr_t>(handle));
}

inline int64_t handle(const void* object) {
    return static_cast<int64_t>(reinterpret_cast<intptr_t>(object));
}

// Hands a new reference to the host.
template <typename T>
inline int64_t release(sk_sp<T> object) {
    return handle(object.release());
}

// Hands a new heap object to the host.
template <typename T>
inline int64_t own(T* object) {
    return handle(object);
}

// A host boolean counts by its low byte.
inline bool toBool(int32_t value) { return (value & 0xFF) != 0; }
inline uint8_t fromBool(bool value) { return value ? 1 : 0; }

// --- Finaliser kinds -------------------------------------------------------------
// A family's finaliser export returns finalizer<kind<Type>>().

template <tramu_finalizer F>
inline int64_t finalizer() {
    return static_cast<int64_t>(reinterpret_cast<intptr_t>(F));
}

// Virtual delete: the object's own (virtual) destructor decides what goes.
template <typename T>
void virtualDelete(int64_t h) {
    static_assert(std::has_virtual_destructor_v<T>);
    delete ptr<T>(h);
}

// Destroy and free: a plain object whose destructor drops what it holds.
template <typename T>
void destroyAndFree(int64_t h) {
    delete ptr<T>(h);
}

// Free only: the object owns nothing.
template <typename T>
void freeOnly(int64_t h) {
    static_assert(std::is_trivially_destructible_v<T>);
    delete ptr<T>(h);
}

// Drop one reference of an SkNVRefCnt object; a null handle is not allowed.
template <typename T>
void dropReference(int64_t h) {
    ptr<T>(h)->unref();
}

// The shared release of every SkRefCnt family without a finaliser of its own.
void releaseRefCnt(int64_t h);

}  // namespace tramu
