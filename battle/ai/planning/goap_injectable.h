#pragma once
// A goal, action or sensor that takes the opponent's shared data when its agent type is made.
class GoapDependencyInjector;

class IGoapInjectable {
 public:
  virtual ~IGoapInjectable() = default;
  virtual void Inject(GoapDependencyInjector& injector) = 0;
};
