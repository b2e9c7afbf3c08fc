#pragma once
// Every test process runs with its own settings store, data, documents and temporary folders,
// removed when the process ends; the user's home is never touched.

#include <QTemporaryDir>

class TestFolders {
public:
    TestFolders();
    QString Root() const { return root_.path(); }

private:
    QTemporaryDir root_;
};

// The shared test files (GEDCOM samples, public trees), or an empty text when they are absent:
// tests that need them skip with a message.
QString TestDataFolder();
