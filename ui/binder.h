// The generic binding of the form model to Qt Widgets: one widget per control, placed at its twip
// position (15 twips to a device-independent pixel), showing the control's properties, and
// turning user actions into the model's events. The keyboard order and the names a screen reader
// speaks are worked out from the controls' positions: Tab reads each page left to right, top to
// bottom, and a text box is named by the caption beside or above it and its unit.
#pragma once

#include <QFont>
#include <QImage>
#include <QWidget>
#include <functional>
#include <future>
#include <map>
#include <unordered_map>
#include <vector>

#include "frame/form_model.h"

class QTabBar;

namespace zub::ui {

constexpr int kTwipsPerPixel = 15;
inline int Px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

// The window's font: Form1's design-time font, in the installed family that shows it.
QFont WindowFont();

class FormWindow : public QWidget {
  Q_OBJECT

 public:
  explicit FormWindow(FormModel& form, QWidget* parent = nullptr);

  // Shows every write of the model since the last call, and any focus move a handler asked for.
  void Sync();
  // The widget of a control (nullptr for an unknown name).
  QWidget* WidgetOf(std::string_view name) const;
  FormModel& Form() { return form_; }

  // Builds every page not built yet (a page is otherwise built when it is first shown), and
  // works out the field names and the Tab order of all.
  void BuildAllPages();

  // Runs one user action on the model, then shows its effects; ends the program when the model
  // has ended.
  void Dispatch(const std::function<void()>& action);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void CreateChildren(const std::string& container, QWidget* parent);
  static std::string PageName(int page);
  // Builds a tab page's controls, once; after the first paint it also names its fields.
  void BuildPage(int page);
  // Names the fields of every page built since the last call, then sets the Tab order.
  void CompletePages();
  QWidget* Create(Control& c, QWidget* parent);
  QWidget* ContainerWidget(const Control& c) const;
  void Apply(const Control& c);
  void ApplyLook(const Control& c, QWidget* w);
  void ApplyGeometry(const Control& c, QWidget* w);
  void ShowPage(int page);
  // The Tab order: the tab strip, then each page's text boxes and buttons in reading order.
  void ApplyTabOrder();
  // Finds the caption and unit of each text box on a page once, from the design-time positions.
  void FindFieldNames(int page);
  void ApplyFieldName(const Control& field);
  // The name of a text box with no caption of its own: the headings drawn on its row of the
  // picture it lies on, or the button its row belongs to ("" when neither is found).
  QString FallbackName(const Control& field, const std::vector<const Control*>& neighbours) const;

  // What a text box is called: its caption and unit controls (their captions are read each time,
  // so a caption a handler changes is spoken as it stands), or a fixed text.
  struct FieldName {
    std::vector<const Control*> parts;
    QString fixed;
    int number = 0;  // 1, 2, ... when several boxes of one page would share the name
  };

  FormModel& form_;
  std::unordered_map<const Control*, QWidget*> widgets_;
  std::unordered_map<QWidget*, Control*> controls_;
  QWidget* tab_ = nullptr;
  QTabBar* tabBar_ = nullptr;
  std::vector<QWidget*> pages_;
  std::unordered_map<const Control*, FieldName> fieldNames_;
  std::unordered_multimap<const Control*, const Control*> namesFields_;  // caption -> field
  std::map<std::string, std::vector<Control*>> children_;                // by container name
  enum class PageState { NotBuilt, Built, Named };
  std::vector<PageState> pageState_;  // by page
  // The background for the first paint, drawn on a thread of its own while the controls are
  // built; later paints draw the artwork itself.
  std::future<QImage> firstBackground_;
  bool painted_ = false;
  bool syncing_ = false;
  bool orderChanged_ = false;  // a text box or button moved: the Tab order is worked out again
};

}  // namespace zub::ui
