// The products down-sync of a 10,000-product catalogue, from the received
// bytes to stored: the envelope read (every row through its record's strict
// reader) and the one-transaction store, beside the bare JSON parse of the
// same bytes (both the ordered tree the readers use and the plain one).
#include "data/DatabaseController.h"
#include "data/DownloadStore.h"
#include "support/TestBoxes.h"
#include "support/FakeBackend.h"
#include "support/TestEnv.h"
#include "sync/DownloadEnvelopes.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

namespace {
constexpr int kProducts = 10'000;
constexpr int kRuns = 7;

double medianMs(std::vector<qint64> ns)
{
    std::sort(ns.begin(), ns.end());
    return double(ns[ns.size() / 2]) / 1e6;
}

QByteArray catalogue()
{
    Json body = {{"status", true}};
    body["data"] = FakeBackend::productRows(kProducts);
    body["lastUpdatedTime"] = "2024-06-01 10:00:00";
    return QByteArray::fromStdString(body.dump());
}
}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qputenv("KOVRA_SOURCE_DIR", KOVRA_SOURCE_ROOT);
    TestEnv env;
    DatabaseController db;
    QCoro::waitFor(db.initialiseDbsIn(QDir(env.dir()).filePath("obj")));
    const QByteArray bytes = catalogue();

    std::vector<qint64> ordered, plain, decode, stored, total;
    std::size_t sink = 0;
    QElapsedTimer timer;
    for (int run = 0; run < kRuns; ++run) {
        timer.start();
        sink += Json::parse(bytes.constData(), bytes.constData() + bytes.size()).size();
        ordered.push_back(timer.nsecsElapsed());
        timer.start();
        sink += nlohmann::json::parse(bytes.constData(), bytes.constData() + bytes.size()).size();
        plain.push_back(timer.nsecsElapsed());

        timer.start();
        ProductModel envelope = productModelFromJson(bytes);
        const qint64 decoded = timer.nsecsElapsed();
        QCoro::waitFor(db.downloads().insertProducts(std::move(*envelope.data)));
        const qint64 all = timer.nsecsElapsed();
        decode.push_back(decoded);
        stored.push_back(all - decoded);
        total.push_back(all);
    }
    if (testBoxes(db).products->count() != kProducts) std::abort();
    std::printf("products down-sync (%d rows, %.1f MB)\n", kProducts, bytes.size() / 1e6);
    std::printf("  bare parse       ordered tree %8.1f ms   plain tree %8.1f ms\n", medianMs(ordered), medianMs(plain));
    const double ratio = medianMs(total) / medianMs(ordered);
    std::printf("  bytes to stored  %8.1f ms (read %6.1f ms + store %6.1f ms)   budget 400 ms   %.2fx the ordered parse "
                "(floor: at most 1.00x) %s\n",
        medianMs(total), medianMs(decode), medianMs(stored), ratio, ratio <= 1.0 ? "ok" : "OVER");
    return sink == 0;
}
