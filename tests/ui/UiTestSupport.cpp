#include "UiTestSupport.h"

#include "ui/main.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPixmap>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>

TWorkFolder::TWorkFolder()
    : Previous(QDir::currentPath()) {
    if (!Folder.isValid() || !QDir::setCurrent(Folder.path())) {
        throw std::runtime_error("Can not make a temporary current directory");
    }
}

TWorkFolder::~TWorkFolder() {
    QDir::setCurrent(Previous);
}

TMessageBoxWatcher::TMessageBoxWatcher() {
    connect(&Timer, &QTimer::timeout, this, &TMessageBoxWatcher::Check);
    Timer.start(10);
}

QStringList TMessageBoxWatcher::Texts() const {
    QStringList Result;
    for (const TShownMessage& Message : Messages) {
        Result.append(Message.Text);
    }
    return Result;
}

void TMessageBoxWatcher::Check() {
    auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (Box == nullptr || !Box->isVisible()) {
        return;
    }
    TShownMessage Message{Box->windowTitle(), Box->text(), Box->icon(), Box->buttons().size(),
                          false};
    for (const QWidget* Window : QApplication::topLevelWidgets()) {
        Message.MainWindowShown =
            Message.MainWindowShown ||
            (qobject_cast<const TFormMain*>(Window) != nullptr && Window->isVisible());
    }
    Messages.push_back(Message);
    if (!Box->buttons().isEmpty()) {
        Box->buttons().first()->click();
    }
}

void WriteNameDatabase(const QString& Path,
                       const std::vector<std::pair<std::string, std::string>>& Rows) {
    sqlite3* Raw = nullptr;
    const int Opened = sqlite3_open(Path.toUtf8().constData(), &Raw);
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> Connection(Raw, &sqlite3_close);
    const auto Run = [&](const std::string& Sql) {
        if (sqlite3_exec(Connection.get(), Sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(Connection.get()));
        }
    };
    if (Opened != SQLITE_OK) {
        throw std::runtime_error("Can not open " + Path.toStdString());
    }
    // One transaction: one write to the disk for the whole file.
    Run("BEGIN");
    Run("CREATE TABLE horse_name (id INTEGER PRIMARY KEY, horse_color TEXT COLLATE NOCASE, "
        "name TEXT)");
    sqlite3_stmt* RawStatement = nullptr;
    if (sqlite3_prepare_v2(Connection.get(),
                           "INSERT INTO horse_name (horse_color, name) VALUES (?, ?)", -1,
                           &RawStatement, nullptr) != SQLITE_OK) {
        throw std::runtime_error(sqlite3_errmsg(Connection.get()));
    }
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> Insert(RawStatement,
                                                                            &sqlite3_finalize);
    for (const auto& [Colour, Name] : Rows) {
        sqlite3_bind_text(Insert.get(), 1, Colour.data(), static_cast<int>(Colour.size()),
                          SQLITE_TRANSIENT);
        sqlite3_bind_text(Insert.get(), 2, Name.data(), static_cast<int>(Name.size()),
                          SQLITE_TRANSIENT);
        if (sqlite3_step(Insert.get()) != SQLITE_DONE) {
            throw std::runtime_error(sqlite3_errmsg(Connection.get()));
        }
        sqlite3_reset(Insert.get());
    }
    Run("COMMIT");
}

void SavePicture(QWidget& Window, const QString& File) {
    Window.grab().save(QStringLiteral(TAVRILO_PICTURE_FOLDER "/") + File);
}
