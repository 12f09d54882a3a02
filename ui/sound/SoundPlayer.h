// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One sound player bound to one wave file in the current folder. A request never
// blocks; requests that arrive while the sound plays wait their turn, however
// many, so each is heard in full and in order (seven chimes for a pile of seven).

#include <QObject>
#include <QString>
#include <memory>

#include "Voice.h"

namespace virsella::ui {

class SoundPlayer : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kFileLimit = 8 * 1024 * 1024;

    SoundPlayer(const QString& fileName, QObject* parent = nullptr);

    // Binds the player to its file; until then requests are only counted.
    void open();
    // The same with voices made by `make` rather than the audio module.
    void openWith(MakeVoice make);
    void play();

    const QString& fileName() const { return fileName_; }
    // Whether open() found a file it could play.
    bool bound() const { return voice_ != nullptr; }
    int requests() const { return requests_; }
    int waiting() const { return waiting_; }

private:
    void playNext();

    QString fileName_;
    std::unique_ptr<Voice> voice_;
    int requests_ = 0;
    int waiting_ = 0;
};

}  // namespace virsella::ui
