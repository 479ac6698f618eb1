#include "core/fault.h"

#include <array>
#include <cstdlib>
#include <exception>
#include <memory>
#include <span>
#include <string>

#include <backtrace.h>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include "core/log.h"

namespace velmoran {
namespace {

struct Trace {
    std::array<void*, 32> calls{};
    int count = 0;
};

thread_local Trace lastThrow;

void appendFunctionName(void* text, uintptr_t /*address*/, const char* symbol, uintptr_t /*start*/,
                        uintptr_t /*size*/) {
    if (!symbol) return;
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                          std::free);
    *static_cast<std::string*>(text) += fmt::format("  at {:.200}\n", readable ? readable.get() : symbol);
}

std::string describe(const Trace& trace) {
    constexpr auto ignoreError = [](void*, const char*, int) {};
    static backtrace_state* const symbols = backtrace_create_state(nullptr, 1, ignoreError, nullptr);
    std::string text;
    for (void* call : std::span(trace.calls).first(trace.count)) {
        // A return address lies just past its call, which may be the last thing in its function.
        backtrace_syminfo(symbols, reinterpret_cast<uintptr_t>(call) - 1, appendFunctionName, ignoreError, &text);
    }
    return text;
}

std::string currentMessage() {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

void logCurrentException() {
    const std::string rule(40, '-');
    log::fault("{0}\nERROR: {1}\n\n{2}{0}", rule, currentMessage(), describe(lastThrow));
}

}  // namespace velmoran

// The stack is gone by the time that an exception is caught, so every throw passes through here to have it noted.
extern "C" void __cxxabiv1::__cxa_throw(void* thrown, std::type_info* type, void (*destroy)(void*)) {
    using Throw = void (*)(void*, std::type_info*, void (*)(void*));
    static const auto realThrow = reinterpret_cast<Throw>(dlsym(RTLD_NEXT, "__cxa_throw"));
    auto& trace = velmoran::lastThrow;
    trace.count = backtrace(trace.calls.data(), trace.calls.size());
    realThrow(thrown, type, destroy);
    std::abort();
}
