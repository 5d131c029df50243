#pragma once
// The open object store of this process, kept by the data gateway.
#include "platform/objectstore/Store.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>

// Opens the store in the folder with the program's model.
QCoro::Task<std::unique_ptr<objectstore::Store>> openStore(QString directory);

class StoreHolder {
public:
    explicit StoreHolder(std::unique_ptr<objectstore::Store> s) : store(std::move(s)) {}
    // Opens the store in "obj" under the application-support folder. Errors pass on.
    static QCoro::Task<std::unique_ptr<StoreHolder>> create();

    std::unique_ptr<objectstore::Store> store;
};
