// The generic binding of the form model to Qt Widgets: one widget per control (widget_factory.h),
// showing the presenter's view of it, and user actions turned into the model's events. Where a
// control lies, how it looks, the Tab order, the names a screen reader speaks, the keyboard policy
// and what each action changed come from the presenter (frame/presenter.h); this side only hands
// them to Qt.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>
#include <future>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "frame/form_model.h"
#include "frame/presenter.h"
#include "ui/qt_convert.h"

class QTabBar;

namespace zub::ui {

class FormWindow : public QWidget {
  Q_OBJECT

 public:
  explicit FormWindow(FormModel& form, QWidget* parent = nullptr);
  ~FormWindow() override;

  // Shows every write of the model since the last call, and any focus move it asked for.
  void Sync();
  // The widget of a control (nullptr for an unknown name). A control on a page not built yet has
  // its page built first.
  QWidget* WidgetOf(std::string_view name);
  FormModel& Form() { return form_; }
  // The presenter whose views and change sets the window shows.
  Presenter& Presentation() { return presenter_; }

  // Builds every page not built yet (a page is otherwise built when it is first shown), and
  // names the fields and sets the Tab order of all.
  void BuildAllPages();

  // Runs one user action on the model, then shows its effects; ends the program when the model
  // has ended.
  void Dispatch(const std::function<void()>& action);

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QMetaObject::Connection focusChanged_;  // the application's focus moves, told to the model
  void Build();
  void CreateChildren(const std::string& container, QWidget* parent);
  // Builds a tab page's controls, once; after the first paint it also names its fields.
  void BuildPage(int page);
  // Names the text boxes of every page built since the last call, then sets the Tab order.
  void CompletePages();
  QWidget* Create(const Control& c, QWidget* parent);
  QWidget* CreateTabControl(const ControlView& v, QWidget* parent);
  // Connects a control's widget to the model's events.
  void Connect(const Control& c, QWidget* w);
  void Apply(const Control& c);
  // Shows the properties handlers change: texts, captions, values, tooltip, state and place.
  void ApplyProperties(const ControlView& v, QWidget* w);
  void ApplyGeometry(const ControlView& v, QWidget* w);
  void ApplyChanges(const ChangeSet& changes);
  void ShowPage(int page);
  // Shows the next (1) or the previous (-1) page, from the last round to the first.
  void StepPage(int step);
  // What the keyboard policy says of a key pressed in the window; true when it took the key.
  bool HandleKey(QWidget* receiver, const QKeyEvent* key);
  // The control whose widget holds `w` (nullptr for none).
  const Control* ControlAt(QWidget* w) const;
  // The Tab order: the tab strip, then the presenter's Tab chain, where built.
  void ApplyTabOrder();
  void ApplySpokenName(const Control& c);

  FormModel& form_;
  Presenter presenter_;
  std::unordered_map<const Control*, QWidget*> widgets_;
  std::unordered_map<QWidget*, const Control*> controls_;
  QWidget* tab_ = nullptr;
  QTabBar* tabBar_ = nullptr;
  std::vector<QWidget*> pages_;
  std::map<std::string, std::vector<const Control*>> children_;  // by container name
  enum class PageState { NotBuilt, Built, Named };
  std::vector<PageState> pageState_;  // by page
  // The background for the first paint, drawn on a thread of its own while the controls are
  // built; later paints draw the artwork itself.
  std::future<QImage> firstBackground_;
  bool painted_ = false;
  // True while the window shows the model's values: the widgets' change signals are then the
  // window's own doing, not the user's.
  bool syncing_ = false;
};

}  // namespace zub::ui
