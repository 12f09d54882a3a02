// SPDX-License-Identifier: GPL-3.0-or-later
// A Voice through Windows' own wave output (winmm), for the Windows build,
// which has no Qt Multimedia: the wave file read whole, its format taken from
// its header, played from memory; the end of each sound comes back on the
// window's thread, so the player's queue works as on Linux.

#include <windows.h>
#include <mmsystem.h>

#include <QCoreApplication>
#include <QPointer>
#include <atomic>
#include <cstring>
#include <memory>

#include "FileAccess.h"
#include "SoundPlayer.h"
#include "Voice.h"

namespace virsella::ui {

namespace {

quint32 little32(const char* at) {
    quint32 value;
    std::memcpy(&value, at, 4);
    return value;
}

// The format and the samples of a PCM wave file, or false.
bool parseWave(const QByteArray& file, WAVEFORMATEX& format, QByteArray& samples) {
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") return false;
    bool haveFormat = false;
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray id = file.mid(at, 4);
        const qint64 size = little32(file.constData() + at + 4);
        const qsizetype body = at + 8;
        if (body + size > file.size()) return false;
        if (id == "fmt " && size >= 16) {
            std::memset(&format, 0, sizeof format);
            std::memcpy(&format, file.constData() + body, 16);
            haveFormat = format.wFormatTag == WAVE_FORMAT_PCM;
        } else if (id == "data") {
            samples = file.mid(body, size);
        }
        at = body + size + (size & 1);
    }
    return haveFormat && !samples.isEmpty();
}

class WaveOutVoice : public Voice {
public:
    WaveOutVoice(const QString& path, std::function<void()> stopped) : state_(std::make_shared<State>()) {
        state_->stopped = std::move(stopped);
        const FileAccess::Read file = FileAccess::read(path, SoundPlayer::kFileLimit);
        WAVEFORMATEX format{};
        if (!file.ok() || !parseWave(file.bytes, format, state_->samples)) return;
        auto* held = new std::weak_ptr<State>(state_);
        if (waveOutOpen(&out_, WAVE_MAPPER, &format, reinterpret_cast<DWORD_PTR>(&WaveOutVoice::done),
                        reinterpret_cast<DWORD_PTR>(held), CALLBACK_FUNCTION) != MMSYSERR_NOERROR) {
            delete held;
            out_ = nullptr;
            return;
        }
        held_ = held;
        state_->header.lpData = state_->samples.data();
        state_->header.dwBufferLength = static_cast<DWORD>(state_->samples.size());
        ok_ = waveOutPrepareHeader(out_, &state_->header, sizeof(WAVEHDR)) == MMSYSERR_NOERROR;
    }
    ~WaveOutVoice() override {
        if (out_ == nullptr) return;
        waveOutReset(out_);
        waveOutUnprepareHeader(out_, &state_->header, sizeof(WAVEHDR));
        waveOutClose(out_);
        delete held_;
    }
    bool failed() const override { return !ok_; }
    bool playing() const override { return state_->playing; }
    void start() override {
        if (!ok_ || state_->playing) return;
        state_->playing = true;
        if (waveOutWrite(out_, &state_->header, sizeof(WAVEHDR)) != MMSYSERR_NOERROR) {
            state_->playing = false;
            ok_ = false;
        }
    }

private:
    struct State {
        QByteArray samples;
        WAVEHDR header{};
        std::atomic<bool> playing{false};
        std::function<void()> stopped;
    };

    // On the system's thread: the window hears of it on its own.
    static void CALLBACK done(HWAVEOUT, UINT message, DWORD_PTR instance, DWORD_PTR, DWORD_PTR) {
        if (message != WOM_DONE) return;
        const std::weak_ptr<State> weak = *reinterpret_cast<std::weak_ptr<State>*>(instance);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [weak] {
                if (const auto state = weak.lock()) {
                    state->playing = false;
                    state->stopped();
                }
            },
            Qt::QueuedConnection);
    }

    std::shared_ptr<State> state_;
    HWAVEOUT out_ = nullptr;
    std::weak_ptr<State>* held_ = nullptr;
    bool ok_ = false;
};

}  // namespace

Voice* makeWaveOutVoice(const QString& path, std::function<void()> stopped) {
    return new WaveOutVoice(path, std::move(stopped));
}

}  // namespace virsella::ui
