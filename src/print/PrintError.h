#pragma once
// The one error a print builder throws: a row that does not add up, a size
// out of range, barcode data the symbology refuses. Layouts catch it; it never
// leaves the print subsystem.
#include <stdexcept>
#include <string>

class PrintError : public std::runtime_error {
public:
    explicit PrintError(const std::string &what) : std::runtime_error(what) {}
};
