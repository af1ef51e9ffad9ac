/*
 * Turns parsed JSON into object trees in two phases over one flat node list. The constructor
 * flattens the nested objects so that parents come before children; Step then creates the objects
 * with their components and ids, and fills in fields only after that, when references can be
 * resolved. The caller repeats Step until it returns true and takes the roots with TakeRoots.
 * Until then the builder owns what it made, and a failure or an early destruction removes it
 * again.
 */
#include "engine/scene/SceneBuilder.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/math/Quat.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/ObjectFields.h"
#include "engine/reflect/Serial.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {
Vector3 ReadVector(const Json& j, Vector3 v, ReadContext& ctx) {
  Serial<Vector3>::Read(v, j, ctx);
  return v;
}
}  // namespace

SceneBuilder::SceneBuilder(Engine& engine, Json objects, std::string file, const std::string& basePath)
    : engine_(engine), doc_(std::move(objects)), file_(std::move(file)) {
  ctx_.file = file_;
  // The lambdas capture this, so the builder must stay at one address. An undeclared id resolves
  // to null.
  ctx_.resolveRef = [this](long long id) -> Object* {
    auto it = ids_.find(id);
    return it == ids_.end() ? nullptr : it->second;
  };
  ctx_.resolveAsset = [this](const std::string& path) -> Object* { return engine_.assets().Load(path); };
  const bool single = doc_.is_object();
  // A lone object is treated as a list of one, but its path gets no index: "/objects" rather than
  // "/objects/0".
  if (single) doc_ = Json::array({doc_});
  const std::string base = basePath.empty() ? "" : "/" + basePath;
  if (!doc_.is_array()) {
    ReadContext::Scope s(ctx_, basePath);
    ctx_.Fail("a list of objects");
  }
  // Nodes point into doc_, so it must not change from here on.
  for (std::size_t i = 0; i < doc_.size(); ++i) Flatten(doc_[i], single ? base : base + "/" + std::to_string(i));
}

SceneBuilder::~SceneBuilder() {
  if (!taken_) Cleanup();
}

// Depth-first pre-order with a stack of our own: children may nest deeper than the call stack allows.
void SceneBuilder::Flatten(const Json& root, std::string path) {
  std::vector<Node> pending{{&root, -1, std::move(path)}};
  while (!pending.empty()) {
    const int index = static_cast<int>(nodes_.size());
    nodes_.push_back(std::move(pending.back()));
    pending.pop_back();
    // Stays valid through the loop below, which grows pending and not nodes_.
    const Node& n = nodes_.back();
    if (!n.json->is_object()) continue;  // reported when created
    // Children are pushed in reverse so that the stack pops them in file order. A root with
    // children A and B, where A holds C, gives root, A, C, B with parents -1, 0, 1, 0.
    if (auto it = n.json->find("children"); it != n.json->end() && it->is_array())
      for (std::size_t i = it->size(); i-- > 0;)
        pending.push_back({&(*it)[i], index, n.path + "/children/" + std::to_string(i)});
  }
}

float SceneBuilder::progress() const {
  if (nodes_.empty()) return 1.f;
  // Each node counts twice, once created and once filled: 4 nodes with all created and 1 filled
  // give 5/8, or 0.625.
  return static_cast<float>(created_ + filled_) / static_cast<float>(2 * nodes_.size());
}

// One unit of budget creates or fills one object, so 100 objects need 200 units, or four calls
// with a budget of 64. No object is filled before all are created. An empty list returns true at
// once.
bool SceneBuilder::Step(int budget) {
  const Node* current = nullptr;
  try {
    while (budget-- > 0 && filled_ < nodes_.size()) {
      // Noted before the counters move, so an error can name the node that was being worked on.
      current = &nodes_[created_ < nodes_.size() ? created_ : filled_];
      if (created_ < nodes_.size()) Create(nodes_[created_++]);
      else Fill(nodes_[filled_++]);
    }
  } catch (const DataError&) {
    Cleanup();
    throw;
  } catch (const std::exception& e) {
    // Whatever else reading the file ran into is still a fault of that file: say where.
    Cleanup();
    throw DataError(file_, current && !current->path.empty() ? current->path : "/",
                    std::string("readable data (") + e.what() + ")");
  } catch (...) {
    Cleanup();
    throw;
  }
  return filled_ == nodes_.size();
}

void SceneBuilder::Create(Node& n) {
  struct PathScope {
    ReadContext& c;
    // Drops the leading slash of the node path. A lone object without a base path has an empty
    // one, on which substr(1) would throw.
    PathScope(ReadContext& ctx, const std::string& p) : c(ctx) { c.Push(p.empty() ? p : p.substr(1)); }
    ~PathScope() { c.Pop(); }
  } scope(ctx_, n.path);
  const Json& j = *n.json;
  if (!j.is_object()) ctx_.Fail("an object description");

  // The transform's type is settled before the object is made, because NewGameObject creates the
  // transform along with it.
  const TypeInfo* transformType = &Transform::StaticType();
  const Json* tj = nullptr;
  if (auto it = j.find("transform"); it != j.end()) {
    tj = &*it;
    if (!tj->is_object()) ctx_.Fail("a transform object");
    if (auto t = tj->find("type"); t != tj->end()) {
      transformType = t->is_string() ? TypeRegistry::Find(t->get<std::string>()) : nullptr;
      if (!transformType || !transformType->IsA(Transform::StaticType())) ctx_.Fail("a transform type");
    }
  }
  std::string name = "GameObject";
  if (auto it = j.find("name"); it != j.end()) {
    if (!it->is_string()) ctx_.Fail("a string name");
    name = it->get<std::string>();
  }
  // Parents precede their children in nodes_, so the parent's object already exists.
  Transform* parent = n.parent >= 0 ? nodes_[static_cast<std::size_t>(n.parent)].object->transform() : nullptr;
  n.object = engine_.NewGameObject(name, engine_.scenes().stagingScene(), parent, transformType);
  GameObject& go = *n.object;

  if (auto it = j.find("active"); it != j.end()) {
    if (!it->is_boolean()) ctx_.Fail("a boolean 'active'");
    go.SetActive(it->get<bool>());
  }
  if (auto it = j.find("layer"); it != j.end()) {
    if (!it->is_number_integer()) ctx_.Fail("an integer layer");
    go.SetLayer(it->get<int>());
  }
  if (auto it = j.find("tag"); it != j.end()) {
    if (!it->is_string()) ctx_.Fail("a string tag");
    go.SetTag(it->get<std::string>());
  }
  if (auto it = j.find("id"); it != j.end()) {
    if (!it->is_number_integer()) ctx_.Fail("an integer id");
    ids_[it->get<long long>()] = &go;
  }
  if (tj) {
    ReadContext::Scope s(ctx_, "transform");
    Transform* t = go.transform();
    if (auto it = tj->find("position"); it != tj->end()) t->SetLocalPosition(ReadVector(*it, t->localPosition(), ctx_));
    if (auto it = tj->find("euler"); it != tj->end()) t->SetLocalEulerAngles(ReadVector(*it, {0, 0, 0}, ctx_));
    // Read after euler, so rotation wins when a file gives both.
    if (auto it = tj->find("rotation"); it != tj->end()) {
      Quaternion q = t->localRotation();
      ReadContext::Scope r(ctx_, "rotation");
      Serial<Quaternion>::Read(q, *it, ctx_);
      t->SetLocalRotation(q);
    }
    if (auto it = tj->find("scale"); it != tj->end()) t->SetLocalScale(ReadVector(*it, t->localScale(), ctx_));
    if (auto it = tj->find("id"); it != tj->end() && it->is_number_integer()) ids_[it->get<long long>()] = t;
  }
  if (auto it = j.find("components"); it != j.end()) {
    if (!it->is_array()) ctx_.Fail("a list of components");
    for (std::size_t i = 0; i < it->size(); ++i) {
      ReadContext::Scope s(ctx_, "components/" + std::to_string(i));
      const Json& cj = (*it)[i];
      if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) ctx_.Fail("a component with a \"type\"");
      const std::string typeName = cj["type"].get<std::string>();
      const TypeInfo* type = TypeRegistry::Find(typeName);
      if (!type || !type->IsA(Component::StaticType())) ctx_.Fail("a known component type, not \"" + typeName + "\"");
      if (!type->create) ctx_.Fail("a concrete component type, not \"" + typeName + "\"");
      // Entries are added in file order and none is skipped, since Fill matches entry i with
      // component i + 1.
      Component* c = go.AddComponent(*type);
      if (auto id = cj.find("id"); id != cj.end() && id->is_number_integer()) ids_[id->get<long long>()] = c;
    }
  }
}

void SceneBuilder::Fill(Node& n) {
  ReadContext::Scope scope(ctx_, n.path.empty() ? n.path : n.path.substr(1));
  const Json& j = *n.json;
  GameObject& go = *n.object;
  if (auto it = j.find("transform"); it != j.end()) {
    ReadContext::Scope s(ctx_, "transform");
    ReadObjectFields(*go.transform(), *it, ctx_, {"type", "id", "position", "euler", "rotation", "scale"});
  }
  if (auto it = j.find("components"); it != j.end()) {
    // Component 0 is the transform.
    for (std::size_t i = 0; i < it->size(); ++i) {
      ReadContext::Scope s(ctx_, "components/" + std::to_string(i));
      ReadObjectFields(*go.components()[i + 1], (*it)[i], ctx_, {"type", "id"});
    }
  }
  // An unknown key is an error, so a misspelt "layr" is reported with its path instead of being
  // ignored.
  for (auto& key : j.items()) {
    static const char* known[] = {"type", "name", "id", "active", "layer", "tag", "transform", "components", "children"};
    bool ok = false;
    for (auto* k : known) ok |= key.key() == k;
    if (!ok) {
      ReadContext::Scope s(ctx_, key.key());
      ctx_.Fail("one of type, name, id, active, layer, tag, transform, components, children");
    }
  }
}

std::vector<GameObject*> SceneBuilder::TakeRoots() {
  // Keeps the destructor from destroying trees that now belong to the caller.
  taken_ = true;
  std::vector<GameObject*> roots;
  for (auto& n : nodes_)
    if (n.parent < 0 && n.object) roots.push_back(n.object);
  return roots;
}

void SceneBuilder::Cleanup() {
  // Destroying a root takes its children with it. object is null for nodes that Create never
  // reached.
  for (auto& n : nodes_)
    if (n.parent < 0 && n.object) engine_.DestroyImmediate(n.object);
  for (auto& n : nodes_) n.object = nullptr;
  taken_ = true;
}

}  // namespace engine
