#pragma once
// The printer setup on a real store with a real print controller: the
// kitchen of KitchenFixture (categories 1 Grill, 2 Bar; products 10 Burger,
// 20 Beer; ticket "K1"), network prints over real sockets to FakePrinters,
// and discovery sources a case sets.
#include "print/KitchenFixture.h"
#include "support/TestBoxes.h"
#include "print/transports/SocketConnector.h"
#include "printer_setup/PrinterDiscovery.h"
#include "shell/Pref.h"

inline QCoro::Task<QString> noAddress() { co_return QString(); }

struct PrinterSetupFixture : KitchenFixture {
    explicit PrinterSetupFixture(DialogHost *host = nullptr) : KitchenFixture(host)
    {
        print->transports().tcp = std::make_shared<print::SocketConnector>();
        PrinterDiscovery::Sources none;
        none.ownAddress = [] { return noAddress(); };
        PrinterDiscovery::setSources(none);
    }
    ~PrinterSetupFixture() { PrinterDiscovery::setSources(std::nullopt); }

    static void setText(const QString &key, const QString &value) { runTask(Pref::setPref(key, value)); }
    std::vector<PrinterObject> stored() { return testBoxes(db).printerObjects->getAll(); }
};
