#pragma once
// Several test topics built into one program, each in a namespace of its own
// and chosen by name on the command line: `<program> tst_topic [QtTest
// options]` (ctest passes the name). Every topic keeps its own main, its own
// application object and the program name it had alone, so it runs as it did.
// The build includes this after a batch's headers and before its topics.
#include <QTest>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace testbatch {
using Main = int (*)(int, char **);

inline std::map<std::string, Main> &mains()
{
    static std::map<std::string, Main> all;
    return all;
}

inline bool add(const char *name, Main main)
{
    mains().emplace(name, main);
    return true;
}

// argv[1] names the topic; `program` is the name the topic's program had, so
// the application name (and what it derives) stays the same.
inline int run(int argc, char **argv, const char *prefix)
{
    const auto found = argc > 1 ? mains().find(argv[1]) : mains().end();
    if (found == mains().end()) {
        std::fprintf(stderr, "usage: %s <topic> [QtTest options]\ntopics:", argc > 0 ? argv[0] : "tests");
        for (const auto &[name, main] : mains()) std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    std::string program(argv[0]);
    const auto slash = program.rfind('/');
    program = program.substr(0, slash == std::string::npos ? 0 : slash + 1) + prefix + found->first;
    std::vector<char *> args{program.data()};
    for (int i = 2; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    return found->second(argc - 1, args.data());
}
}  // namespace testbatch

// Each topic's QTEST_*_MAIN registers its main under the topic's name.
#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...)                                        \
    static int kovraTestMain(int argc, char *argv[])                               \
    {                                                                              \
        TESTLIB_SELFCOVERAGE_START(#TestObject)                                    \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();         \
        __VA_ARGS__                                                                \
        TestObject tc;                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                 \
        return QTest::qExec(&tc, argc, argv);                                      \
    }                                                                              \
    [[maybe_unused]] static const bool kovraTestAdded = ::testbatch::add(KOVRA_TEST_NAME, &kovraTestMain);

// A metatype is declared at global scope: the topic's namespace is closed
// around it, and the type is named through an alias from inside.
#undef Q_DECLARE_METATYPE
#define Q_DECLARE_METATYPE(...) KOVRA_BATCH_METATYPE_AT(__LINE__, __VA_ARGS__)
#define KOVRA_BATCH_METATYPE_AT(line, ...) KOVRA_BATCH_METATYPE_AT_(line, __VA_ARGS__)
#define KOVRA_BATCH_METATYPE_AT_(line, ...)                                        \
    using kovraMetaType##line = __VA_ARGS__;                                       \
    }                                                                              \
    Q_DECLARE_METATYPE_IMPL(KOVRA_TEST_NS::kovraMetaType##line)                    \
    namespace KOVRA_TEST_NS {
