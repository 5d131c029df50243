#pragma once
// The back-end endpoint URLs: the flavour's base followed directly by a fixed
// path. Each is fixed at its first read and kept for the life of the process,
// so the flavour must be final before any is read. While the base's host is
// not configured a constant reads as "" (and is not fixed yet).
#include <QString>

class Constants {
public:
#define KOVRA_ENDPOINT(name, path, base) static const QString &name();
#include "shell/Endpoints.def"
#undef KOVRA_ENDPOINT

    static const QString &END_POINT_V2();
    static const QString &CURRENCY();

    // Tests: forget every fixed value (a new process in effect).
    static void resetForTest();
};

// The bare paths of the same list, for a caller that joins them to the base
// as it reads it now.
namespace EndpointPath {
#define KOVRA_ENDPOINT(name, path, base) inline constexpr char name[] = path;
#include "shell/Endpoints.def"
#undef KOVRA_ENDPOINT
}  // namespace EndpointPath
