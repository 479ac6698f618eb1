/*
 * Passes two questions on to the native layer; the token stays empty on Windows or when no query
 * is set.
 */
#include "native/platform.h"

#include "core/fault.h"
#include "core/runtime.h"
#include "native/base_layer.h"

namespace velmoran {

std::string Util::getDeviceToken() {
    std::string token;
    const auto& query = baseLayer().deviceTokenQuery;
    if (query && runtime().platform != Platform::Windows) guarded([&] { token = query(); });
    return token;
}

int Util::getAPILevel() {
    return BaseLayer::getAPILevel();
}

}  // namespace velmoran
