#pragma once
// The deal in play, kept on disk after every step so that it survives the game
// being killed, crashing or the power failing: its number, the help taken, and
// its steps. The file is replaced atomically; it is removed when the deal ends
// or the player leaves it, so a file found at start is a deal nobody ended.
// The window that keeps it holds a lock beside it ("deal-in-play.lock") for as
// long as it runs: a second window started meanwhile neither offers nor
// overwrites that deal, and a kill lets the lock go with the process.
//   virsella deal in play 1
//   deal 1998
//   helps 0
//   steps S S H8 S

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace virsella {

struct KeptDeal {
    std::string number;  // as the title shows it, without the blank: "1998", "31.13"
    unsigned helps = 0;  // JournalEntry::Help bits
    std::vector<std::string> steps;  // "S" or a card code

    bool operator==(const KeptDeal&) const = default;
};

class DealKeeper {
public:
    // A kept deal's file is small; anything larger is no kept deal.
    static constexpr qint64 kFileLimit = 64 * 1024;

    explicit DealKeeper(QString path);
    ~DealKeeper();
    DealKeeper(const DealKeeper&) = delete;
    DealKeeper& operator=(const DealKeeper&) = delete;

    // Where the game keeps it: "deal-in-play" in the user's state folder
    // ($XDG_STATE_HOME/virsella, by default ~/.local/state/virsella).
    static QString defaultPath();
    const QString& path() const { return path_; }

    // Keeps the deal, or removes the file, when this keeper holds the lock;
    // another running window's deal is left alone.
    std::optional<QString> keep(const KeptDeal& deal);
    void forget();
    // The deal a window that no longer runs left behind, or nothing: no file,
    // a running window's, or one that is not a regular file of a kept deal's
    // size and form.
    std::optional<KeptDeal> read();

    static std::string format(const KeptDeal& deal);
    static std::optional<KeptDeal> parse(std::string_view text);

private:
    // Takes the lock if it is free; true while this keeper holds it.
    bool claim();

    QString path_;
    int lock_ = -1;
};

}  // namespace virsella
