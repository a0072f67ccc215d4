/*
 * Turns a TransportAlignmentData into its portable bytes or Base64 text and back. toBytes builds a
 * record list of the mount identity, an encoded alignment list (matrices, error terms, fit data
 * and the aligned samples in the older layout), an encoded location list and the sample list. It
 * appends a check value made with the check key, enciphers record and check together with RC4
 * keyed by the prefix plus that check, and puts the check in clear in front. fromBytes undoes
 * these steps in reverse, giving an empty result at the first that fails; both sides need the same
 * TransportCipherKeys.
 */
#include "pointing/format/TransportAlignmentData.h"

#include <cmath>
#include <stdexcept>

#include "core/log/MzLog.h"
#include "core/values/Base64.h"
#include "pointing/format/FourCC.h"
#include "pointing/format/KLVList.h"
#include "pointing/format/TransportCipher.h"
#include "pointing/model/SampleBytes.h"

namespace Telk {

namespace {

// Outer list.
constexpr std::int32_t kMtvr = fourCC("mtvr");
constexpr std::int32_t kDtsp = fourCC("dtsp");
// Record list.
constexpr std::int32_t kMdmv = fourCC("mdmv");
constexpr std::int32_t kMdmm = fourCC("mdmm");
constexpr std::int32_t kMdmi = fourCC("mdmi");
constexpr std::int32_t kMdad = fourCC("mdad");
constexpr std::int32_t kMdlc = fourCC("mdlc");
constexpr std::int32_t kMdss = fourCC("mdss");
// Alignment list.
constexpr std::int32_t kMxhm = fourCC("mxhm");
constexpr std::int32_t kMxmh = fourCC("mxmh");
constexpr std::int32_t kCpid = fourCC("cpid");
constexpr std::int32_t kCpch = fourCC("cpch");
constexpr std::int32_t kCpnp = fourCC("cpnp");
constexpr std::int32_t kQual = fourCC("qual");
constexpr std::int32_t kAmtd = fourCC("amtd");
constexpr std::int32_t kAtum = fourCC("atum");
// The older layout of the samples of the current alignment.
constexpr std::int32_t kPars = fourCC("pars");
constexpr std::int32_t kObn8 = fourCC("obn8");
constexpr std::int32_t kObns = fourCC("obns");
constexpr std::int32_t kCnt = fourCC("cnt ");
constexpr std::int32_t kAled = fourCC("aled");
// Location list.
constexpr std::int32_t kLlon = fourCC("llon");
constexpr std::int32_t kLlat = fourCC("llat");
constexpr std::int32_t kLalt = fourCC("lalt");
constexpr std::int32_t kLtmp = fourCC("ltmp");

// Length of the check value; it must equal the size of the array TransportCipher::checkValue
// returns, which is five.
constexpr std::size_t kCheckSize = 5;
// Nine doubles of 8 bytes each: the size matrixBytes writes and matrixFromBytes reads.
constexpr std::size_t kMatrixSize = 72;

// Each element of m.m in order as an 8-byte little-endian double, so nine elements give
// kMatrixSize bytes.
CBytes matrixBytes(const CMatrix& m)
{
    CBytes out;
    for (double e : m.m)
        out.Append(CBytes::Double_BytesLE(e));
    return out;
}

// Precondition: b holds at least 72 bytes, which fromBytes ensures by asking get for exactly
// kMatrixSize; element k comes from bytes 8k to 8k + 7, so element 8 from bytes 64 to 71.
CMatrix matrixFromBytes(const CBytes& b)
{
    CMatrix m;
    for (std::size_t k = 0; k < 9; ++k)
        m.m[k] = b.SliceLen(k * 8, 8).BytesLE_Double();
    return m;
}

// The payload's RC4 key is the prefix followed by the 5 check bytes, so the keystream changes with
// the check value; the reader rebuilds the same key from the clear copy at the front of "dtsp".
CBytes cipherKey(const TransportCipherKeys& keys, const CBytes& check)
{
    CBytes key(keys.keyPrefix);
    key.Append(check);
    return key;
}

// Only the samples of samples.alignList() go here, as raw bytes under "pars" with their names as
// unkeyed texts under "obn8". The count is put after the names, so it sits at position count, and
// readLegacyNames, reading positions 0 to count - 1, never takes it for a name. Method and time
// are written only when present; "aled" is 1 exactly when a method is.
KLVList alignmentList(const ALIGNMENT_DATA& ad, const SyncSamples& samples)
{
    const std::vector<AlignSamplePair> aligned = samples.alignList();
    KLVList names;
    for (const AlignSamplePair& s : aligned)
        names.putString(KLVList::kUnkeyed, s.name);
    names.putInt(kCnt, static_cast<std::int32_t>(aligned.size()));

    KLVList l;
    l.putBytes(kMxhm, matrixBytes(ad.T));
    l.putBytes(kMxmh, matrixBytes(ad.Tinv));
    l.putDouble(kCpid, ad.ID);
    l.putDouble(kCpch, ad.CH);
    l.putDouble(kCpnp, ad.NP);
    l.putInt(kQual, ad.quality);
    if (ad.alignMethod)
        l.putInt(kAmtd, ad.alignMethod.value());
    if (ad.alignTime)
        l.putLong(kAtum, ad.alignTime.value());
    l.putBytes(kPars, samplesToBytes(aligned));
    l.putKLVList(kObn8, names);
    l.putInt(kAled, ad.alignMethod ? 1 : 0);
    return l;
}

KLVList locationList(const CLocation& loc)
{
    KLVList l;
    l.putDouble(kLlon, loc.longitudeRad);
    l.putDouble(kLlat, loc.latitudeRad);
    l.putDouble(kLalt, loc.altitudeMeter);
    l.putDouble(kLtmp, loc.temperatureCelsius);
    return l;
}

// Missing values read as 0, except the temperature, which reads as 10; mockLatitude is always
// false for a location read here.
CLocation readLocation(const KLVList& l)
{
    CLocation loc;
    loc.longitudeRad = l.getDouble(kLlon, 0.0);
    loc.latitudeRad = l.getDouble(kLlat, 0.0);
    loc.altitudeMeter = l.getDouble(kLalt, 0.0);
    loc.temperatureCelsius = l.getDouble(kLtmp, 10.0);
    loc.mockLatitude = false;
    return loc;
}

// The names of the older layout: `count` items that must all be texts, or
// no names at all.
std::vector<std::string> readLegacyNames(const KLVList& alignment)
{
    std::vector<std::string> names;
    // When "obn8" is absent or not a list, the names are taken from "obns" and read as legacy wide
    // strings instead of plain texts.
    const bool wide = !alignment.getKLVList(kObn8).hasValue();
    const Nullable<KLVList> list = wide ? alignment.getKLVList(kObns) : alignment.getKLVList(kObn8);
    if (!list)
        return names;
    // A missing count reads as 0 and gives no names. One position that is missing or not a text
    // drops them all: a count of 3 with item 1 a number returns an empty vector.
    const std::int32_t count = list.value().getInt(kCnt, 0);
    for (std::int32_t i = 0; i < count; ++i) {
        const Nullable<std::string> name = wide ? list.value().getPosLegacyWString(i) : list.value().getPosString(i);
        if (!name)
            return {};
        names.push_back(name.value());
    }
    return names;
}

SyncSamples readLegacySamples(const KLVList& alignment)
{
    SyncSamples ss;
    ss.samples = samplesFromBytes(alignment.getBytes(kPars, CBytes()));
    const std::vector<std::string> names = readLegacyNames(alignment);
    // Names pair with samples by position; names beyond the last sample are dropped.
    for (std::size_t i = 0; i < names.size() && i < ss.samples.size(); ++i)
        ss.samples[i].name = names[i];
    // The first samples, up to three, form the alignment: 5 samples give indexes 0, 1, 2, and 2
    // samples give 0 and 1.
    for (std::size_t i = 0; i < 3 && i < ss.samples.size(); ++i)
        ss.alignIndexes.push_back(i);
    return ss;
}

// The model's own check, which covers its location when present, plus the four angles of every
// sample; sample names are not checked.
bool allFinite(const TransportAlignmentData& tad)
{
    if (!tad.alignmentData.isFinite())
        return false;
    for (const AlignSamplePair& s : tad.samples.samples)
        if (!s.isFinite())
            return false;
    return true;
}

}  // namespace

// Throws std::length_error from encode when any value is too long for the 24-bit length field.
CBytes TransportAlignmentData::toBytes(const TransportCipherKeys& keys) const
{
    KLVList record;
    record.putInt(kMdmv, identity.mcVersionNumber());
    record.putInt(kMdmm, static_cast<std::int32_t>(identity.mountMode));
    record.putInt(kMdmi, identity.kindCode);
    // The alignment and location lists go in as encoded bytes, the sample list as a nested list;
    // fromBytes decodes each the same way.
    record.putBytes(kMdad, alignmentList(alignmentData, samples).encode());
    record.putBytes(kMdlc, locationList(location).encode());
    record.putKLVList(kMdss, samples.toKlv());

    CBytes payload = record.encode();
    // The check is taken over the plain record; the cipher then covers record and check together.
    // A 100-byte record gives a 105-byte enciphered payload and a 110-byte "dtsp".
    const std::array<unsigned char, kCheckSize> v = TransportCipher::checkValue(payload, keys.checkKey);
    const CBytes check(v.data(), kCheckSize);
    payload.Append(check);
    TransportCipher::apply(payload, cipherKey(keys, check));

    CBytes dtsp = check;
    dtsp.Append(payload);
    KLVList outer;
    outer.putInt(kMtvr, 0);
    outer.putBytes(kDtsp, dtsp);
    return outer.encode();
}

Nullable<TransportAlignmentData> TransportAlignmentData::fromBytes(const CBytes& bytes,
                                                                   const TransportCipherKeys& keys)
{
    const Nullable<KLVList> outer = KLVList::decode(bytes);
    if (!outer)
        return {};
    const Nullable<std::int32_t> version = outer.value().getInt(kMtvr);
    // The version is read as unsigned, so 0 to 65535 pass and every negative number fails: -1
    // becomes 0xFFFFFFFF, whose top half is not zero.
    if (!version || (static_cast<std::uint32_t>(version.value()) >> 16) != 0)
        return {};
    const Nullable<CBytes> dtsp = outer.value().getBytes(kDtsp);
    // At least the clear check and one enciphered byte.
    if (!dtsp || dtsp.value().size() < kCheckSize + 1)
        return {};
    const CBytes keyCheck = dtsp.value().Slice(0, kCheckSize);
    CBytes plain = dtsp.value().Slice(kCheckSize, dtsp.value().size());
    TransportCipher::apply(plain, cipherKey(keys, keyCheck));
    // The deciphered bytes must hold the trailing 5-byte check and at least one record byte, so
    // "dtsp" must be at least 11 bytes long.
    if (plain.size() < kCheckSize + 1)
        return {};
    const CBytes body = plain.Slice(0, plain.size() - kCheckSize);
    const CBytes storedCheck = plain.Slice(plain.size() - kCheckSize, plain.size());
    // The trailing check is recomputed over the deciphered record with the check key; any
    // difference refuses the data.
    const std::array<unsigned char, kCheckSize> v = TransportCipher::checkValue(body, keys.checkKey);
    if (CBytes(v.data(), kCheckSize) != storedCheck)
        return {};

    const Nullable<KLVList> record = KLVList::decode(body);
    if (!record)
        return {};
    const KLVList& r = record.value();
    const Nullable<std::int32_t> mcv = r.getInt(kMdmv);
    const Nullable<std::int32_t> mode = r.getInt(kMdmm);
    const Nullable<std::int32_t> kind = r.getInt(kMdmi);
    // All three identity numbers are required; none has a default.
    if (!mcv || !mode || !kind)
        return {};
    // Only the two modes exist; any other number would be carried on as a
    // mount mode no code expects.
    if (mode.value() != MountMode_::EQ && mode.value() != MountMode_::AZ) {
        MzLog("Alignment data refused: unknown mount mode %d", static_cast<int>(mode.value()));
        return {};
    }
    const Nullable<CBytes> adBytes = r.getBytes(kMdad);
    const Nullable<CBytes> locBytes = r.getBytes(kMdlc);
    if (!adBytes || !locBytes)
        return {};
    const Nullable<KLVList> adList = KLVList::decode(adBytes.value());
    const Nullable<KLVList> locList = KLVList::decode(locBytes.value());
    if (!adList || !locList)
        return {};

    TransportAlignmentData tad;
    tad.identity.mcVersion = MountIdentity::mcVersionBytes(mcv.value());
    tad.identity.mountMode = static_cast<MountMode_::E>(mode.value());
    tad.identity.kindCode = kind.value();
    tad.location = readLocation(locList.value());

    const KLVList& a = adList.value();
    // find gives -1 for a missing key, which get reads as no item; each matrix must be of type
    // Bytes and exactly 72 bytes long.
    const Nullable<CBytes> t = a.get(a.find(kMxhm), KLVItemType::Bytes, kMatrixSize);
    const Nullable<CBytes> tinv = a.get(a.find(kMxmh), KLVItemType::Bytes, kMatrixSize);
    if (!t || !tinv)
        return {};
    ALIGNMENT_DATA& ad = tad.alignmentData;
    ad.T = matrixFromBytes(t.value());
    ad.Tinv = matrixFromBytes(tinv.value());
    // The error terms and quality fall back to 0 when absent or of another type.
    ad.ID = a.getDouble(kCpid, 0.0);
    ad.CH = a.getDouble(kCpch, 0.0);
    ad.NP = a.getDouble(kCpnp, 0.0);
    ad.quality = a.getInt(kQual, 0);
    // A stored method wins; without one, a nonzero "aled" gives method 2, and with neither the
    // method stays empty.
    if (const Nullable<std::int32_t> method = a.getInt(kAmtd))
        ad.alignMethod = method.value();
    else if (a.getInt(kAled, 0) != 0)
        ad.alignMethod = 2;
    if (const Nullable<std::int64_t> time = a.getLong(kAtum))
        ad.alignTime = time.value();
    // Mount mode and location are taken from the identity and the location list rather than the
    // alignment list, so model and record cannot disagree on them.
    ad.mountMode = tad.identity.mountMode;
    ad.location = tad.location;

    // A sample list that is present but unreadable refuses the whole data instead of falling back
    // to the older layout.
    if (const Nullable<KLVList> samples = r.getKLVList(kMdss)) {
        const Nullable<SyncSamples> ss = SyncSamples::fromKlv(samples.value());
        if (!ss)
            return {};
        tad.samples = ss.value();
    } else {
        tad.samples = readLegacySamples(a);
    }

    // A NaN passes every range check downstream and would become a Go-To
    // target: a model from outside holding one is no model.
    if (!allFinite(tad)) {
        MzLog("Alignment data refused: a number of the model or its samples is not finite");
        return {};
    }
    return tad;
}

std::string TransportAlignmentData::toString(const TransportCipherKeys& keys) const
{
    return base64_encode(toBytes(keys).StdString(), false);
}

Nullable<TransportAlignmentData> TransportAlignmentData::fromString(const std::string& text,
                                                                    const TransportCipherKeys& keys)
{
    std::string bytes;
    try {
        // A decode failure leaves empty bytes, which KLVList::decode reads as a present empty
        // list; fromBytes then finds no "mtvr" and gives an empty result.
        bytes = base64_decode(text, false);
    } catch (const std::runtime_error&) {
        bytes.clear();
    }
    return fromBytes(CBytes(bytes), keys);
}

}  // namespace Telk
