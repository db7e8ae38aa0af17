#pragma once

#include <QList>
#include <QWidget>

class QTabBar;

// A tab control whose pages cover the whole control, tab headers included,
// so that the controls on a page are placed in the control's own coordinates.
// Only the shown tab's page is visible; the headers stay in front.
class TabControl : public QWidget {
    Q_OBJECT
public:
    explicit TabControl(QWidget* parent = nullptr);

    // Adds a tab and returns its page.
    QWidget* addTab(const QString& caption);
    QWidget* page(int tab) const;
    int tabCount() const { return int(m_pages.size()); }
    int currentTab() const { return m_current; }
    void setCurrentTab(int tab);
    QTabBar* tabBar() const { return m_bar; }

signals:
    // After the shown tab has changed; with the tab shown before.
    void tabClick(int previousTab);
    void mouseMove(int button, int shift, double x, double y);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showCurrent();

    QTabBar* m_bar;
    QList<QWidget*> m_pages;
    int m_current = 0;
};
