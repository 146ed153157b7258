#include "platform/audio/clip_bank.h"

#include <exception>

#include "platform/log.h"

namespace eng {

ClipBank::~ClipBank() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
}

bool ClipBank::RefuseName(const std::string& name) const {
  if (!entries_.contains(name)) return false;
  LogError("clip bank: a clip named '" + name + "' exists already");
  return true;
}

bool ClipBank::Add(ClipPtr clip) {
  if (!clip) {
    LogError("clip bank: refused an empty clip reference");
    return false;
  }
  if (auto problem = ClipProblem(*clip); !problem.empty()) {
    LogError("clip bank: refused: " + problem);
    return false;
  }
  std::lock_guard lock(mutex_);
  if (RefuseName(clip->name)) return false;
  std::string name = clip->name;
  entries_.emplace(std::move(name), Entry{std::move(clip)});
  return true;
}

bool ClipBank::AddPending(std::string name, ClipMaker make) {
  if (name.empty() || !make) {
    LogError("clip bank: refused a pending clip without a name or a maker");
    return false;
  }
  {
    std::lock_guard lock(mutex_);
    if (RefuseName(name)) return false;
    entries_.emplace(name, Entry{});
    jobs_.push_back(Job{std::move(name), std::move(make)});
    if (!worker_.joinable()) worker_ = std::thread([this] { WorkerLoop(); });
  }
  changed_.notify_all();
  return true;
}

void ClipBank::WorkerLoop() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    ++jobsRunning_;
    lock.unlock();
    AudioClip made;
    std::string problem;
    try {
      made = job.make();
      made.name = job.name;
      problem = ClipProblem(made);
    } catch (const std::exception& e) {
      problem = "making clip '" + job.name + "' failed: " + e.what();
    } catch (...) {
      problem = "making clip '" + job.name + "' failed";
    }
    Finish(job.name, std::move(made), std::move(problem));
    lock.lock();
  }
}

void ClipBank::Finish(const std::string& name, AudioClip made, std::string problem) {
  if (!problem.empty()) LogError("clip bank: " + problem);
  {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(name);
    if (problem.empty()) {
      it->second.clip = std::make_shared<const AudioClip>(std::move(made));
    } else {
      entries_.erase(it);
    }
    --jobsRunning_;
  }
  changed_.notify_all();
}

ClipPtr ClipBank::Find(std::string_view name) const {
  std::unique_lock lock(mutex_);
  while (true) {
    auto it = entries_.find(name);
    if (it == entries_.end()) return nullptr;
    if (it->second.clip) return it->second.clip;
    changed_.wait(lock);
  }
}

ClipPtr ClipBank::FindIfReady(std::string_view name, bool* pending) const {
  std::lock_guard lock(mutex_);
  auto it = entries_.find(name);
  if (pending) *pending = it != entries_.end() && !it->second.clip;
  return it == entries_.end() ? nullptr : it->second.clip;
}

void ClipBank::WaitAll() const {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return jobs_.empty() && jobsRunning_ == 0; });
}

std::vector<std::string> ClipBank::Names() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (const auto& [name, entry] : entries_) names.push_back(name);
  return names;
}

}  // namespace eng
