// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shell that records every request in order and keeps a model of the table's
// pictures: where each card picture lies, their drawing order and the stock.
// It also stands for the player's message boxes, answering questions as told.

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "Cards.h"
#include "Messages.h"
#include "Shell.h"

namespace virsella::test {

class RecordingShell : public Shell, public Messages {
public:
    struct Place {
        int left = 0;
        int top = 0;
        bool operator==(const Place&) const = default;
    };

    RecordingShell() {
        for (int n = 1; n <= kCardCount; ++n) order.push_back(codeOfCard(n));
    }

    void moveCard(std::string_view code, int left, int top) override {
        places[std::string(code)] = {left, top};
        log("move " + std::string(code));
    }
    void cardToFront(std::string_view code) override {
        reorder(code, true);
        log("front " + std::string(code));
    }
    void cardToBack(std::string_view code) override {
        reorder(code, false);
        log("back " + std::string(code));
    }
    void showBack() override { backVisible = true, log("showBack"); }
    void hideBack() override { backVisible = false, log("hideBack"); }
    void backToFront() override { log("backToFront"); }
    void setTitle(const std::string& text) override { title = text, log("title"); }
    void playSound(Sound sound) override {
        ++sounds[sound];
        log("sound " + std::string(soundPlayerName(sound)));
    }
    void information(const std::string& text) override {
        informations.push_back(text);
        log("information");
    }
    bool question(const std::string& text) override {
        questions.push_back(text);
        log("question");
        if (answers.empty()) return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

    // The frontmost card picture among those lying at a place.
    std::string frontmostAt(Place place) const {
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            const auto found = places.find(*it);
            if (found != places.end() && found->second == place) return *it;
        }
        return {};
    }
    int count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }
    void clearLog() {
        events.clear();
        informations.clear();
        questions.clear();
        sounds.clear();
    }

    std::vector<std::string> events;
    std::map<std::string, Place> places;
    std::vector<std::string> order;  // drawing order, back first
    std::map<Sound, int> sounds;
    std::vector<std::string> informations;
    std::vector<std::string> questions;
    std::deque<bool> answers;  // answers to the questions to come; No once empty
    std::string title;
    bool backVisible = false;

private:
    void log(std::string event) { events.push_back(std::move(event)); }
    void reorder(std::string_view code, bool toFront) {
        const auto it = std::find(order.begin(), order.end(), code);
        if (it == order.end()) return;
        std::string card = *it;
        order.erase(it);
        if (toFront)
            order.push_back(card);
        else
            order.insert(order.begin(), card);
    }
};

}  // namespace virsella::test
