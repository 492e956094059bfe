/*
 * Lists a page's inks: four process records (cyan, magenta, yellow and black, each with its
 * display RGB), then one record for each spot colorant named by a Separation or DeviceN colour
 * space that the page's content selects, in order of first use. pageInks first asks
 * reachesSpotColorSpace whether the page's inherited resources can lead to such a space at all.
 * Only when they can does it count a walk and run InkWalker over the content. InkWalker, a qpdf
 * parser callback, buffers operands and resolves the names given to cs/CS, sh, Do and scn/SCN
 * through the current resource dictionary. It goes down into forms and tiling patterns, and queues
 * those past its depth limit for walkDeferred. spotInk builds each spot record, deriving display
 * RGB from a known CMYK equivalent or falling back to mid grey.
 */
#include "pdmodel/PageInks.h"

#include "core/Atoms.h"
#include "pdmodel/PageBoxes.h"
#include "pdmodel/SpotColorSpaces.h"

#include <qpdf/QPDFPageObjectHelper.hh>

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>
#include <string>

namespace host {
namespace {

// Goes up once for each pageInks call that goes on to parse content, not once for each form or
// pattern walked; pageInkContentWalks returns it.
long contentWalks = 0;

// One display channel from its complementary CMYK tint and black, rounded to the nearest byte:
// tint 0.5 with black 0.2 gives 255 × 0.5 × 0.8 = 102.
uint8_t displayByte(float tint, float black) {
    return static_cast<uint8_t>(std::lround(255.0f * (1.0f - tint) * (1.0f - black)));
}

// which selects the CMYK component set to full (0 cyan, 1 magenta, 2 yellow, 3 black), and r, g, b
// is the ink's display colour; the other components stay zero from the value-initialisation.
HostPageInk processInk(const char* name, int which, uint8_t r, uint8_t g, uint8_t b) {
    HostPageInk ink{};
    ink.size = HostPageInkSize;
    ink.colorant = atoms().fromString(name);
    ink.red = r;
    ink.green = g;
    ink.blue = b;
    // Indexed by which, so this order must match the 0..3 that pageInks passes for each process
    // ink.
    float* tints[] = {&ink.cyan, &ink.magenta, &ink.yellow, &ink.black};
    *tints[which] = 1.0f;
    ink.density = 1.0f;
    return ink;
}

// Names a Separation or DeviceN space can carry that are not spot inks: the four process colorants
// are already in the list, and All and None are the special colorant names.
bool isProcessOrSpecial(const std::string& name) {
    return name == "Cyan" || name == "Magenta" || name == "Yellow" || name == "Black" ||
           name == "All" || name == "None";
}

// Collects the colorants while walking content in drawing order.
class InkWalker : public QPDFObjectHandle::ParserCallbacks {
public:
    // Appends to the caller's vector, which must outlive the walker; pageInks has already put the
    // process inks there.
    explicit InkWalker(std::vector<HostPageInk>& inks) : inks_(inks) {}

    // Forms and patterns nested deeper than kMaxDepth are read after the content that holds
    // them, each from the depth of the page again: the walk keeps within a bounded stack at any
    // depth of forms and still names every colorant (those of such forms after the others).
    void walkContent(QPDFObjectHandle content, QPDFObjectHandle resources, bool isPage) {
        if (depth_ >= kMaxDepth) {
            deferred_.push_back({content, resources});
            return;
        }
        ++depth_;
        // The caller's resources and buffered operands are set aside, so the nested content starts
        // with an empty operand list and the caller gets its own back afterwards.
        QPDFObjectHandle saved = resources_;
        std::vector<QPDFObjectHandle> savedOperands;
        savedOperands.swap(operands_);
        resources_ = resources;
        try {
            // A page is parsed through QPDFPageObjectHelper, which reads its /Contents (one stream
            // or an array of them); a form or pattern is itself the content stream.
            if (isPage)
                QPDFPageObjectHelper(content).parseContents(this);
            else
                content.parseAsContents(this);
        } catch (const std::exception&) {
            // Unreadable content paints nothing we can name; what was read so far counts.
        }
        // Restored after the catch as well, so a parse failure inside a nested form leaves the
        // outer walk's resources, operands and depth intact.
        resources_ = saved;
        operands_.swap(savedOperands);
        --depth_;
    }

    // Operands arrive before their operator. Only the last one is looked at, and only when it is a
    // name: for scn/SCN that is the pattern name after any tint values, as in 0.3 /P1 scn.
    void handleObject(QPDFObjectHandle object) override {
        if (!object.isOperator()) {
            operands_.push_back(object);
            return;
        }
        const std::string op = object.getOperatorValue();
        // cs and CS set the fill and stroke colour space; a device space such as /DeviceRGB comes
        // back from resource as the bare name, which colorSpace drops because it is not an array.
        if ((op == "cs" || op == "CS") && lastIsName())
            colorSpace(resource("/ColorSpace", operands_.back()), 0);
        else if (op == "sh" && lastIsName())
            shading(resource("/Shading", operands_.back()));
        else if (op == "Do" && lastIsName())
            xobject(resource("/XObject", operands_.back()));
        else if ((op == "scn" || op == "SCN") && lastIsName())
            pattern(resource("/Pattern", operands_.back()));
        // Cleared after every operator, handled or not, so operands never carry over to the next
        // operator.
        operands_.clear();
    }

    // Nothing is left pending at the end of a stream, because each operator is handled as it
    // arrives.
    void handleEOF() override {}

    // Reads the forms and patterns left for later, and those they leave in turn.
    void walkDeferred() {
        // depth_ is back at 0 here, so each queued form starts again from page depth; forms it
        // queues in turn go to the back and are read in the same loop.
        while (!deferred_.empty()) {
            auto [content, resources] = deferred_.front();
            deferred_.pop_front();
            walkContent(content, resources, false);
        }
    }

private:
    // Counts nested walkContent calls including the page itself, so the page plus 16 levels of
    // forms or patterns are read inline.
    static constexpr int kMaxDepth = 17;

    bool lastIsName() { return !operands_.empty() && operands_.back().isName(); }

    // Looks a name up in one category of the current resources; an absent name or missing
    // resources returns the name itself, which callers then skip because it is no array or
    // dictionary.
    QPDFObjectHandle resource(const char* category, QPDFObjectHandle name) {
        if (!resources_.isDictionary())
            return name; // a device colour space name stays a name
        QPDFObjectHandle group = resources_.getKey(category);
        if (group.isDictionary() && group.hasKey(name.getName()))
            return group.getKey(name.getName());
        return name;
    }

    // depth caps the Indexed/Pattern base chain at 9 levels (0 to 8), so a space that names itself
    // as its base still ends.
    void colorSpace(QPDFObjectHandle space, int depth) {
        if (depth > 8 || !space.isArray() || space.getArrayNItems() < 2)
            return;
        QPDFObjectHandle family = space.getArrayItem(0);
        if (family.isNameAndEquals("/Separation") && space.getArrayItem(1).isName()) {
            // getName keeps the leading slash, which is dropped here: /Gold becomes Gold.
            addSpot(space.getArrayItem(1).getName().substr(1), space, 1);
        } else if (family.isNameAndEquals("/DeviceN") && space.getArrayItem(1).isArray()) {
            QPDFObjectHandle names = space.getArrayItem(1);
            // The list's length is passed on, so addSpot reads a CMYK equivalent only when the
            // DeviceN list has a single colorant.
            const int count = names.getArrayNItems();
            for (int i = 0; i < count; ++i)
                if (names.getArrayItem(i).isName())
                    addSpot(names.getArrayItem(i).getName().substr(1), space, count);
        } else if (family.isNameAndEquals("/Indexed") || family.isNameAndEquals("/Pattern")) {
            // The base of an Indexed space and the underlying space of a Pattern space both sit at
            // index 1, and may be a resource name or an inline array.
            QPDFObjectHandle base = space.getArrayItem(1);
            colorSpace(base.isName() ? resource("/ColorSpace", base) : base, depth + 1);
        }
    }

    // The CMYK equivalent is known for one colorant mapped to DeviceCMYK by a type 2 function:
    // its value at tint 1 is C1.
    void addSpot(const std::string& name, QPDFObjectHandle space, int colorants) {
        // seen_ keeps each spot to its first use, so a colorant found in both a Separation and a
        // DeviceN space is listed once, with whatever equivalent was found the first time.
        if (isProcessOrSpecial(name) || !seen_.insert(name).second)
            return;
        float cmyk[4] = {0, 0, 0, 0};
        bool known = false;
        // The alternate space and the tint transform sit at indexes 2 and 3, and are read only
        // when the array has more than three items.
        QPDFObjectHandle alternate =
            space.getArrayNItems() > 3 ? space.getArrayItem(2) : QPDFObjectHandle::newNull();
        QPDFObjectHandle function =
            space.getArrayNItems() > 3 ? space.getArrayItem(3) : QPDFObjectHandle::newNull();
        if (colorants == 1 && alternate.isNameAndEquals("/DeviceCMYK") && function.isDictionary() &&
            function.getKey("/FunctionType").isInteger() &&
            function.getKey("/FunctionType").getIntValue() == 2) {
            QPDFObjectHandle c1 = function.getKey("/C1");
            if (c1.isArray() && c1.getArrayNItems() == 4) {
                known = true;
                for (int i = 0; i < 4; ++i) {
                    QPDFObjectHandle v = c1.getArrayItem(i);
                    // Once a component is not a number, known stays false and the rest are zeroed,
                    // so a partly numeric C1 counts as unknown.
                    known = known && v.isNumber();
                    cmyk[i] = known ? static_cast<float>(v.getNumericValue()) : 0.0f;
                }
            }
        }
        // A null cmyk makes spotInk mark the ink noCmyk and show it grey.
        inks_.push_back(spotInk(atoms().fromBytes(name), known ? cmyk : nullptr));
    }

    // A shading may be a stream, and then its dictionary holds /ColorSpace.
    void shading(QPDFObjectHandle shading) {
        if (shading.isStream())
            shading = shading.getDict();
        if (shading.isDictionary())
            colorSpaceOf(shading.getKey("/ColorSpace"));
    }

    // Resolves a named space through the resources and starts the base-chain depth again at 0.
    void colorSpaceOf(QPDFObjectHandle space) {
        colorSpace(space.isName() ? resource("/ColorSpace", space) : space, 0);
    }

    void xobject(QPDFObjectHandle xobject) {
        // visited_ lets each XObject through once per pageInks call, so a form drawn many times,
        // or one that draws itself, is walked once. Images give only their colour space, and other
        // subtypes are ignored.
        if (!xobject.isStream() || !visited_.insert(xobject.getObjGen()).second)
            return;
        QPDFObjectHandle dict = xobject.getDict();
        if (dict.getKey("/Subtype").isNameAndEquals("/Image")) {
            colorSpaceOf(dict.getKey("/ColorSpace"));
        } else if (dict.getKey("/Subtype").isNameAndEquals("/Form")) {
            QPDFObjectHandle own = dict.getKey("/Resources");
            // A form without its own /Resources uses the resources in force where it is drawn.
            walkContent(xobject, own.isDictionary() ? own : resources_, false);
        }
    }

    void pattern(QPDFObjectHandle pattern) {
        QPDFObjectHandle dict = pattern.isStream() ? pattern.getDict() : pattern;
        if (!dict.isDictionary())
            return;
        // A type 2 pattern carries only a shading. Other patterns that are streams have content of
        // their own; they are walked like forms and share visited_ with them.
        if (dict.getKey("/PatternType").isInteger() &&
            dict.getKey("/PatternType").getIntValue() == 2) {
            shading(dict.getKey("/Shading"));
        } else if (pattern.isStream() && visited_.insert(pattern.getObjGen()).second) {
            QPDFObjectHandle own = dict.getKey("/Resources");
            walkContent(pattern, own.isDictionary() ? own : resources_, false);
        }
    }

    std::vector<HostPageInk>& inks_;
    // Spot names already listed, without the slash.
    std::set<std::string> seen_;
    // XObjects and pattern streams already handled, by object and generation number.
    std::set<QPDFObjGen> visited_;
    // Operands since the last operator in the stream now being parsed.
    std::vector<QPDFObjectHandle> operands_;
    // Resources of the content being walked, swapped in and out by walkContent.
    QPDFObjectHandle resources_;
    int depth_ = 0;
    std::deque<std::pair<QPDFObjectHandle, QPDFObjectHandle>> deferred_; // content, resources
};

} // namespace

// With no CMYK equivalent the ink is flagged noCmyk and shown as 128,128,128. Otherwise each RGB
// channel comes from its complementary component and black: CMYK 0,1,1,0 gives 255,0,0.
HostPageInk spotInk(HostAtom colorant, const float* cmyk) {
    HostPageInk ink{};
    ink.size = HostPageInkSize;
    ink.colorant = colorant;
    ink.density = 1.0f;
    if (cmyk == nullptr) {
        ink.noCmyk = 1;
        ink.red = ink.green = ink.blue = 128;
        return ink;
    }
    ink.cyan = cmyk[0];
    ink.magenta = cmyk[1];
    ink.yellow = cmyk[2];
    ink.black = cmyk[3];
    ink.red = displayByte(ink.cyan, ink.black);
    ink.green = displayByte(ink.magenta, ink.black);
    ink.blue = displayByte(ink.yellow, ink.black);
    return ink;
}

long pageInkContentWalks() {
    return contentWalks;
}

// The process inks head every result, whether or not the page uses them.
std::vector<HostPageInk> pageInks(QPDFObjectHandle page) {
    std::vector<HostPageInk> inks{
        processInk("Cyan", 0, 0, 255, 255),
        processInk("Magenta", 1, 255, 0, 255),
        processInk("Yellow", 2, 255, 255, 0),
        processInk("Black", 3, 0, 0, 0),
    };
    // Resources may be inherited from the page tree; a null result reaches no spot space, so the
    // content is not read.
    QPDFObjectHandle resources = inheritedPageValue(page, "/Resources");
    // Every spot the walk can name comes from a colour space reachable from the resources;
    // without one, reading the content would name none.
    if (!reachesSpotColorSpace(resources))
        return inks;
    // Counted before the walk, so a walk that finds nothing, or whose content fails to parse,
    // still counts.
    ++contentWalks;
    InkWalker walker(inks);
    // Spots from forms queued past the depth limit come after the spots found inline.
    walker.walkContent(page, resources, true);
    walker.walkDeferred();
    return inks;
}

} // namespace host
