#pragma once
// A person who acts looks whether it worked: after an action a bot expects to see its effect within
// a patience, tries again when it has not come, and after a number of tries gives up (and does
// something else: declines, closes, plays on). A bot tells it each action (Acted) and each effect
// seen (Worked); Overdue says when to look again.
//
//   if (m_check.Overdue(now)) m_check.GaveUp() ? Leave() : Retry();

class BotCheck {
  public:
    explicit BotCheck(double patience = 1.0, int tries = 3) : m_patience(patience), m_maxTries(tries) {}

    // An action whose effect should show within the patience.
    void Acted(double now) {
        m_watching = true;
        m_since = now;
        ++m_tries;
    }
    // Its effect showed: nothing more to watch, and the tries start again.
    void Worked() {
        m_watching = false;
        m_tries = 0;
    }
    // Forget the action (the screen it was for has gone).
    void Reset() { Worked(); }
    bool Watching() const { return m_watching; }
    // The effect of the last action has not come within the patience.
    bool Overdue(double now) const { return m_watching && now - m_since >= m_patience; }
    // As many tries as allowed have been made without effect.
    bool GaveUp() const { return m_tries >= m_maxTries; }
    int Tries() const { return m_tries; }

  private:
    double m_patience;
    int m_maxTries;
    bool m_watching = false;
    double m_since = 0;
    int m_tries = 0;
};
