/*
 * Builds a shader program from two source texts and keeps them, so the build can run again with
 * other attribute bindings or in a new GL context. Both factories end in init(), which stores the
 * sources and links; the GL work is passed to the program object. Uniform locations are looked up
 * on demand and remembered until the next link or context loss.
 */
#include "engine/render/GLProgram.h"

#include "engine/assets/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/render/gles2/ProgramObject.h"

namespace eng {

GLProgram::GLProgram()
    : m_object(std::make_unique<gles2::ProgramObject>()),
      m_attributes{{ATTRIBUTE_POSITION, VERTEX_ATTRIB_POSITION},
                   {ATTRIBUTE_COLOR, VERTEX_ATTRIB_COLOR},
                   {ATTRIBUTE_TEX_COORD, VERTEX_ATTRIB_TEX_COORD}} {}

GLProgram::~GLProgram() = default;

GLProgram* GLProgram::createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile) {
    const FileUtils& files = FileUtils::getInstance();
    const std::string vertexSource = files.getStringFromFile(vertexFile);
    const std::string fragmentSource = files.getStringFromFile(fragmentFile);
    // An empty file counts as unreadable too.
    if (vertexSource.empty() || fragmentSource.empty()) {
        log("GLProgram: cannot read the shader files %s and %s", vertexFile.c_str(), fragmentFile.c_str());
        return nullptr;
    }
    return create<GLProgram>(vertexSource, fragmentSource, vertexFile + " + " + fragmentFile);
}

GLProgram* GLProgram::createWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource) {
    return create<GLProgram>(vertexSource, fragmentSource, std::string("program from sources"));
}

bool GLProgram::init(const std::string& vertexSource, const std::string& fragmentSource,
                     const std::string& description) {
    m_vertexSource = vertexSource;
    m_fragmentSource = fragmentSource;
    m_description = description;
    return link();
}

void GLProgram::bindAttribLocation(const std::string& name, unsigned index) {
    // A name already bound gets the new index instead of a second entry.
    for (auto& [boundName, boundIndex] : m_attributes) {
        if (boundName == name) {
            boundIndex = index;
            return;
        }
    }
    m_attributes.emplace_back(name, index);
}

bool GLProgram::link() {
    // Linking may hand out different locations, so the old ones are dropped first.
    m_uniformLocations.clear();
    std::string error;
    if (!m_object->build(m_vertexSource, m_fragmentSource, m_attributes, error)) {
        log("GLProgram: %s does not build: %s", m_description.c_str(), error.c_str());
        return false;
    }
    return true;
}

bool GLProgram::isValid() const {
    return m_object->isValid();
}

int GLProgram::getUniformLocation(const std::string& name) const {
    auto found = m_uniformLocations.find(name);
    if (found != m_uniformLocations.end()) {
        return found->second;
    }
    const int location = m_object->getUniformLocation(name);
    // A result of -1 is stored as well, so a uniform the program lacks is not looked up again at
    // the next draw.
    m_uniformLocations.emplace(name, location);
    return location;
}

void GLProgram::use() const {
    m_object->use();
}

void GLProgram::forgetGpu() {
    m_object->forget();
    m_uniformLocations.clear();
}

void GLProgram::restoreGpu() {
    // A program that is still valid is left alone; otherwise the stored sources and bindings are
    // enough to build it again.
    if (!m_object->isValid()) {
        link();
    }
}

}  // namespace eng
